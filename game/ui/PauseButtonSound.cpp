/*
 * Plays the pause sound either unconditionally or only while the surrounding canvas is enabled.
 */
#include "game/ui/PauseButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

PauseButtonSound::PauseButtonSound() {
    TT_OP(PauseButtonSound, playPauseButtonRSound);
    TT_OP(PauseButtonSound, playPauseButtonSound2);
}

void PauseButtonSound::playPauseButtonRSound() {
    if (eng::AudioSource* as = audiosource.get()) as->play();
}

void PauseButtonSound::playPauseButtonSound2() {
    const eng::Transform* parent = transform().parent();
    // The search starts at the parent, so a canvas on the button itself does not count; without a
    // parent or canvas nothing plays.
    const auto* canvas = parent ? parent->gameObject().getComponentInParent<eng::Canvas>() : nullptr;
    if (canvas && canvas->enabled()) playPauseButtonRSound();
}
