/*
 * Moves the camera with overlapping one-step routines, each easing position and rotation once and
 * checking for arrival a frame later.
 */
#include "game/camera/CameraLerpSHop.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/camera/ShopCameraPoses.h"

void CameraLerpSHop::update() {
    if (justSwitchedtoTry) startRoutine(Move_Cam_To_Try());
}

eng::Routine CameraLerpSHop::Move_Cam_To_Try() {
    eng::Transform& t = transform();
    // This is 0.2 at a 0.02 s step, a fifth of the remaining way per routine.
    const float f = eng::Time::fixedDeltaTime() * 10.0f;
    t.setPosition(eng::Vec3::lerp(t.position(), shopcam::kTryOutPosition, f));
    t.setRotation(eng::Quat::lerp(t.rotation(), shopcam::rotation(shopcam::kTryOutEuler), f));
    co_await eng::nextFrame();
    // Easing only nears its target, so arrival is a threshold on z; clearing the flag stops update
    // from starting more steps.
    if (transform().position().z >= kArrivalZ) justSwitchedtoTry = false;
}
