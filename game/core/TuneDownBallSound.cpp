/*
 * Sets the throw-in ball's volume once per cycle. update waits until such a ball exists, applies
 * ASVolume and latches tuned, which turnOn releases.
 */
#include "game/core/TuneDownBallSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/BallRallyRules.h"
#include "game/core/Names.h"

using ballrules::throwInSound;

TuneDownBallSound::TuneDownBallSound() {
    TT_OP(TuneDownBallSound, turnOff);
    TT_OP(TuneDownBallSound, turnOn);
}

void TuneDownBallSound::update() {
    if (tuned) return;
    if (!eng::GameObject::findWithTag(tags::kPPBallThrowIn)) return;
    if (eng::AudioSource* source = throwInSound()) source->setVolume(ASVolume);
    // Latched even when no sound source was found, so the search by tag stops until turnOn.
    tuned = true;
}

void TuneDownBallSound::turnOff() {
    if (!eng::GameObject::findWithTag(tags::kPPBallThrowIn)) {
        invoke("turnOff", kRetryDelay);
        return;
    }
    if (eng::AudioSource* source = throwInSound()) source->setVolume(0.0f);
}

void TuneDownBallSound::turnOn() { tuned = false; }
