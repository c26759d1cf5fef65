/*
 * Turns touches into paddle movement and swipe flags. Each frame the touches pass through
 * `accepts`, and each accepted one first moves and turns the holder, then feeds the two-step swipe
 * sampler. Direction and speed are worked out last because both read the `swipeDelta` that the
 * sampler leaves behind.
 */
#include "game/player/InputControls4StadiumV.h"

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/extras/ExtrasSettings.h"
#include "game/extras/Handedness.h"
#include "game/player/PaddleRay.h"

namespace {
// Accept-rule fractions of the screen.
constexpr float kBottomStrip = 0.1f;     // bottom 10 %: ...
constexpr float kRightStrip = 0.9f;      // ... right of 90 %: the corner left free in every mode
constexpr float kButtonsTop = 0.3f;      // the manual modes' button block: below 30 % ...
constexpr float kButtonsRight = 0.23f;   // ... and left of 23 %
}  // namespace

void InputControls4StadiumV::awake() {
    // Measured once, so a later change of screen width does not move the strip. On a 1920 pixel
    // wide screen it ends at 249.6.
    leftEdge = kLeftEdgeFraction * static_cast<float>(eng::Screen::width());
    leftHanded_ = extras::leftHandedOn();
}

bool InputControls4StadiumV::accepts(eng::Vec2 p) const {
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // Each test is the negation of a rectangle, hence the "or": a touch is outside as soon as one
    // side clears it. At 1920 x 1080 the corner is x >= 1728 with y <= 108, so (1800, 200) passes
    // on its height alone.
    const bool outsideCorner = p.y > kBottomStrip * h || p.x < kRightStrip * w;
    const bool outsideBar = p.x >= leftEdge;
    if (_autoControls) return outsideCorner && outsideBar;
    const bool outsideButtons = p.y > kButtonsTop * h || p.x > kButtonsRight * w;
    return outsideButtons && outsideCorner && outsideBar;
}

void InputControls4StadiumV::update() {
    if (!_autoControls && !_semiMannualControls && !_fullMannualControls) return;
    const int count = eng::Input::getTouchCount();
    for (int i = 0; i < count; ++i) {
        const eng::Touch& touch = eng::Input::getTouch(i);
        if (!accepts(touch.position)) continue;
        follow(touch);
        sample(touch);
        calculateTouchDirection();
        calculateSwipeSpeed();
    }
}

void InputControls4StadiumV::follow(const eng::Touch& touch) {
    eng::Vec3 point;
    const paddleray::RayResult ray = paddleray::cast(touch.position, layer, point);
    if (ray == paddleray::RayResult::NoCamera) {
        if (!warnedNoCamera_) eng::Log::error("InputControls4StadiumV: no main camera, the paddle cannot follow");
        warnedNoCamera_ = true;
        // Leaving here also protects the rotation below, which uses the main camera without a
        // check. The swipe is still sampled by the caller.
        return;
    }
    eng::Transform& holder = transform();
    // On a miss the holder keeps its last position but still turns to the side of the finger.
    if (ray == paddleray::RayResult::Hit) holder.setPosition(point);
    // Backhand: the same view direction with the paddle turned half a turn about it.
    const bool forehand = handedness::isForehandTouch(touch.position.x, static_cast<float>(eng::Screen::width()), kForehandFraction, leftHanded_);
    const eng::Vec3 forward = eng::Camera::main()->transform().forward();
    holder.setRotation(eng::Quat::lookRotation(forward, forehand ? eng::Vec3::up() : eng::Vec3::down()));
}

void InputControls4StadiumV::sample(const eng::Touch& touch) {
    switch (touch.phase) {
        case eng::TouchPhase::Began:
            clearSwipeFlags();
            swipeDelta = {0, 0};
            break;
        case eng::TouchPhase::Moved:
        case eng::TouchPhase::Stationary:
            // The first frame of a pair stores the start, the second takes the difference: (100,
            // 100) then (130, 140) gives a delta of (30, 40). The first frame leaves `swipeDelta`
            // alone, so the previous sample is classified again.
            if (frameCount == 1) {
                touchStartPos = touch.position;
                frameCount = 2;
            } else if (frameCount == 2) {
                clearSwipeFlags();
                touchMovedPos = touch.position;
                swipeDelta = touch.position - touchStartPos;
                frameCount = 1;
            }
            break;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Canceled:
            clearSwipeFlags();
            swipeDelta = {0, 0};
            break;
    }
}

void InputControls4StadiumV::clearSwipeFlags() {
    swipeFortyFiveUpRight = swipeThirtyUpRight = swipeUp = false;
    swipeThirtyUpLeft = swipeFortyFiveUpLeft = swipeDown = swipeOthers = false;
    swipeFast = swipeSlow = false;
}

void InputControls4StadiumV::calculateTouchDirection() {
    if (!swipedirection::raiseFlag(*this, swipedirection::classify(swipeDelta, kFortyFiveStart))) swipeOthers = true;
}

void InputControls4StadiumV::calculateSwipeSpeed() {
    const int64_t w = eng::Screen::width(), h = eng::Screen::height();
    const int64_t diagonal2 = w * w + h * h;
    const float dt = eng::Time::deltaTime();
    // A paused frame (no duration) or an empty screen has no measurable speed: slow, never a
    // division by zero.
    if (dt <= 0 || diagonal2 <= 0) {
        swipeSlow = true;
        return;
    }
    // The delta is squared, so no root is needed and `kFastSwipe` is a squared measure too. At
    // 1920 x 1080 and 1/60 s, 20 pixels give 400 / 4852800 * 60 = 0.0049, slow, and 21 pixels give
    // 0.0055, fast.
    const float s = swipeDelta.sqrMagnitude() / static_cast<float>(diagonal2) / dt;
    if (s > kFastSwipe) swipeFast = true;
    else swipeSlow = true;
}
