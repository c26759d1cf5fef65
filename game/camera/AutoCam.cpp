/*
 * Sorts the expected landing x into a band each frame and starts the routine for that band, if it
 * has one. Each routine makes one eased turn and then only waits. The next frame starts another
 * regardless, so the waits overlap and do not slow the turn.
 */
#include "game/camera/AutoCam.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/camera/MatchCameraPoses.h"

AutoCam::Band AutoCam::bandOf(float x) {
    // The lower bound is a double on purpose: -0.29f lies just above it and stays centre.
    if (static_cast<double>(x) > -0.29 && x < kBandEdge) return Band::Centre;
    if (x >= kBandEdge) return Band::Right;
    if (x <= -kBandEdge) return Band::Left;
    // NaN fails every comparison above and lands here, so update starts no routine.
    return Band::None;
}

void AutoCam::update() {
    switch (bandOf(_AnticipatedMSPos.x)) {
        case Band::Centre: startRoutine(shiftingToCentre()); break;
        case Band::Right: startRoutine(shiftingToRight()); break;
        case Band::Left: startRoutine(shiftingToLeft()); break;
        case Band::None: break;
    }
}

void AutoCam::stepTowardsYaw_(float yaw, float speed) {
    const float factor = eng::Time::fixedDeltaTime() * speed;
    if (!std::isfinite(factor)) return;  // a broken speed must not spoil the holder's rotation
    eng::Transform& t = transform();
    // With a 0.02 s step and speed 5 the factor is 0.1, so a 20 degree gap shrinks to about 18,
    // then 16.2. Pitch and roll ease to 0 as well.
    t.setRotation(eng::Quat::lerp(t.rotation(), eng::Quat::euler(0.0f, yaw, 0.0f), factor));
}

eng::Routine AutoCam::shiftingToCentre() {
    stepTowardsYaw_(0.0f, _centeringSpeed);
    co_await eng::waitRealtime(matchcam::kStepPause);
}

eng::Routine AutoCam::shiftingToRight() {
    stepTowardsYaw_(kRightYaw, kSideSpeed);
    co_await eng::waitRealtime(matchcam::kStepPause);
}

eng::Routine AutoCam::shiftingToLeft() {
    stepTowardsYaw_(kLeftYaw, kSideSpeed);
    co_await eng::waitRealtime(matchcam::kStepPause);
}
