/*
 * Silences the throw-in ball indirectly, by zeroing the volume that TuneDownBallSound applies; a
 * volume already applied stays until turnOn starts a new cycle.
 */
#include "game/core/TurnOffBGBallSound.h"

#include "engine/core/GameObject.h"
#include "game/core/TuneDownBallSound.h"

TurnOffBGBallSound::TurnOffBGBallSound() { TT_OP(TurnOffBGBallSound, turnOffBallSound); }

void TurnOffBGBallSound::awake() {
    if (!tuneDownBallSound) tuneDownBallSound = getComponent<TuneDownBallSound>();
}

void TurnOffBGBallSound::turnOffBallSound() {
    if (TuneDownBallSound* tune = tuneDownBallSound.get()) tune->ASVolume = 0.0f;
}
