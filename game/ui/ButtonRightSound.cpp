/*
 * Draws a random number per click to pick the clip and volume, then plays them on the audio
 * source.
 */
#include "game/ui/ButtonRightSound.h"

#include "engine/core/Random.h"

ButtonRightSound::ButtonRightSound() { TT_OP(ButtonRightSound, playButtonRSound); }

void ButtonRightSound::playButtonRSound() {
    RNG = eng::Random::range(1, 20);
    if (RNG == kRareDraw) {
        _buttonSound = _buttonSounds[0];
        VOL = eng::Random::range(1, 3) == 1 ? 0.1f : 0.2f;
    } else {
        _buttonSound = _buttonSounds[1];
        VOL = 1.0f;
    }
    eng::AudioSource* as = audiosource.get();
    // The draw, clip and volume are already stored here, even when nothing can play.
    if (!as || !_buttonSound) return;
    as->setPitch(1.0f);
    as->setVolume(VOL);
    as->setClip(_buttonSound);
    as->play();
}
