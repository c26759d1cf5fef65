/*
 * A button call leaves a request, the next physics step turns it into a shift flag, and while that
 * flag is set each step starts a routine that moves the camera once and tests its x for arrival.
 */
#include "game/camera/PanSecondCamLeftAndRight.h"

#include "engine/core/Engine.h"
#include "game/camera/ShopCameraPoses.h"

namespace {
void stepTowards(eng::GameObject* cam, const eng::Vec3& position, const eng::Vec3& euler) {
    if (!cam) return;
    // Position and rotation share one factor, so they ease together. At a 0.02 s step it is 0.1:
    // the first step from the shop view to the second view moves x by about 0.22.
    const float t = eng::Time::fixedDeltaTime() * 5.0f;
    eng::Transform& tr = cam->transform();
    tr.setPosition(eng::Vec3::lerp(tr.position(), position, t));
    tr.setRotation(eng::Quat::lerp(tr.rotation(), shopcam::rotation(euler), t));
}
}  // namespace

PanSecondCamLeftAndRight::PanSecondCamLeftAndRight() {
    TT_OP(PanSecondCamLeftAndRight, leftButton);
    TT_OP(PanSecondCamLeftAndRight, rightButton);
}

void PanSecondCamLeftAndRight::leftButton() {
    _buttonLeft = true;
    _buttonRight = false;
}

void PanSecondCamLeftAndRight::rightButton() {
    _buttonRight = true;
    _buttonLeft = false;
}

void PanSecondCamLeftAndRight::fixedUpdate() {
    // The request is used up in the step that reads it, so a press is taken once and the shift
    // flag alone keeps the motion going.
    if (_buttonRight) {
        _buttonRight = false;
        _shiftToRightSideNow = true;
    } else if (_buttonLeft) {
        _shiftToLeftSideNow = true;
        _buttonLeft = false;
    }
    // Right is tested first, so with both flags set only the right shift steps and the two do not
    // pull against each other.
    if (_shiftToRightSideNow)
        startRoutine(shiftingToRightSide());
    else if (_shiftToLeftSideNow)
        startRoutine(shiftingToLeftSide());
}

eng::Routine PanSecondCamLeftAndRight::shiftingToLeftSide() {
    eng::GameObject* cam = _SecondaryCam.get();
    stepTowards(cam, shopcam::kShopViewPosition, shopcam::kShopViewEuler);
    // Tests x only, against a line just short of the target (1.705 for 1.714032), because the ease
    // slows as it gets close.
    if (cam && cam->transform().position().x >= kLeftArrivalX) _shiftToLeftSideNow = false;
    co_await eng::waitRealtime(0.0001f);
}

eng::Routine PanSecondCamLeftAndRight::shiftingToRightSide() {
    eng::GameObject* cam = _SecondaryCam.get();
    stepTowards(cam, shopcam::kSecondViewPosition, shopcam::kSecondViewEuler);
    if (cam && cam->transform().position().x <= kRightArrivalX) _shiftToRightSideNow = false;
    co_await eng::waitRealtime(0.0001f);
}
