/*
 * Presses this object's button on Escape, provided its canvas was already shown in the frame
 * before.
 */
#include "game/ui/BackBtnReturn.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ui/BackKey.h"

void BackBtnReturn::update() {
    const uint64_t frame = eng::Time::frameCount();
    if (!backkey::canvasShown(gameObject())) return;
    // Seen shown in frames 41 and 42, the button may react in 42; first seen in 42, it has to wait
    // until 43.
    const bool shownBefore = shownAtFrame_ + 1 == frame;
    shownAtFrame_ = frame;
    if (shownBefore && backkey::wentDown()) backkey::press(getComponent<eng::Button>());
}
