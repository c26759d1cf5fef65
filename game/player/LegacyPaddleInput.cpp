/*
 * Turns the holder every frame, touched or not, then lets touch 0 move it and extend one swipe
 * measured from the touch-down point.
 */
#include "game/player/LegacyPaddleInput.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "game/player/PaddleRay.h"
#include "game/player/SwipeDirection.h"

template <class Traits>
void LegacyPaddleInput<Traits>::update() {
    eng::Transform& holder = transform();
    // The side comes from the position before this frame's ray, so crossing the split turns the
    // paddle one frame later.
    const eng::Vec3& euler = holder.position().x > Traits::kForehandFromX ? Traits::kForehandEuler : Traits::kBackhandEuler;
    // Each frame leaves a tenth of the remaining angle: 90 degrees become 9, then 0.9.
    holder.setRotation(eng::Quat::slerp(holder.rotation(), eng::Quat::euler(euler), kTurnFactor));

    if (eng::Input::getTouchCount() == 0) return;
    const eng::Touch& touch = eng::Input::getTouch(0);
    eng::Vec3 point;
    if (paddleray::cast(touch.position, layer, point) == paddleray::RayResult::Hit) holder.setPosition(point);

    switch (touch.phase) {
        case eng::TouchPhase::Began:
            touchStartPos = touchMovedPos = swipeDelta = {0, 0};
            touchStartPos = touch.position;
            break;
        case eng::TouchPhase::Moved:
        case eng::TouchPhase::Stationary:
            touchMovedPos = touch.position;
            swipeDelta = touchMovedPos - touchStartPos;
            break;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Canceled:
            break;
    }
    calculateTouchDirection();
}

template <class Traits>
void LegacyPaddleInput<Traits>::calculateTouchDirection() {
    swipedirection::raiseFlag(*this, swipedirection::classify(swipeDelta, {0.0f, 0.0f}));
}

// The template bodies live in this source file, so each traits type needs an instantiation here or
// its users fail to link.
template class LegacyPaddleInput<InputControls4StadiumTraits>;
template class LegacyPaddleInput<InputControlsTraits>;
