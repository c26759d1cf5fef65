/*
 * Steps a counter up or down and turns it into a black image's alpha.
 */
#include "game/ui/BlackOutManual.h"

#include <algorithm>

BlackOutManual::BlackOutManual() {
    TT_OP(BlackOutManual, switchOnBlackOut);
    TT_OP(BlackOutManual, switchOnReverseBlackOut);
}

void BlackOutManual::switchOnBlackOut() {
    speed = 0.02f;
    fadingIn_ = true;
    fadingOut_ = false;
}

void BlackOutManual::switchOnReverseBlackOut() {
    speed = 0.04f;
    fadingOut_ = true;
    fadingIn_ = false;
}

void BlackOutManual::fixedUpdate() {
    if (fadingIn_ && _alphaValue <= 255) ++_alphaValue;
    if (fadingOut_ && _alphaValue >= 1) --_alphaValue;
    // Fading out from 256 at speed 0.04 stays clamped at 1 until the counter reaches 25, so the
    // visible clearing takes the last 25 steps.
    if (eng::Image* img = _black.get()) img->color = eng::Color{0, 0, 0, std::min(1.0f, speed * static_cast<float>(_alphaValue))};
}
