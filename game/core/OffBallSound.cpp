/*
 * Mutes and unmutes the throw-in ball's sound, looking the audio source up afresh on each call and
 * keeping no reference between calls.
 */
#include "game/core/OffBallSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/BallRallyRules.h"
#include "game/core/Names.h"

using ballrules::throwInSound;

OffBallSound::OffBallSound() {
    TT_OP(OffBallSound, offBallSound);
    TT_OP(OffBallSound, backOnBallSound);
}

void OffBallSound::offBallSound() {
    // Each retry runs this same check again, so the wait repeats until a tagged ball exists.
    if (!eng::GameObject::findWithTag(tags::kPPBallThrowIn)) {
        invoke("offBallSound", kRetryDelay);
        return;
    }
    if (eng::AudioSource* source = throwInSound(); source && !source->mute()) source->setMute(true);
}

void OffBallSound::backOnBallSound() {
    if (eng::AudioSource* source = throwInSound(); source && source->mute()) source->setMute(false);
}
