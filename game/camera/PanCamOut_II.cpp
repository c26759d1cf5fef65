/*
 * Eases its own object, not the main camera's, towards the shop pose. Each frame starts a routine
 * that takes one step, waits a frame and then tests for arrival; clearing justStarted_Genesis ends
 * the series.
 */
#include "game/camera/PanCamOut_II.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/camera/ShopCameraPoses.h"

void PanCamOut_II::update() {
    if (justStarted_Genesis) startRoutine(move_Cam_To_Shop());
}

eng::Routine PanCamOut_II::move_Cam_To_Shop() {
    eng::Transform& t = transform();
    t.setPosition(eng::Vec3::lerp(t.position(), shopcam::kShopViewPosition, eng::Time::fixedDeltaTime() * 8.0f));
    t.setRotation(eng::Quat::lerp(t.rotation(), shopcam::rotation(shopcam::kShopViewEuler), eng::Time::fixedDeltaTime() * 5.0f));
    co_await eng::nextFrame();
    // The line at -6.28 lies just short of the target z of -6.285085, so the slowing ease can
    // cross it. The approach has to come from greater z; x and rotation are not tested.
    if (transform().position().z <= kArrivalZ) justStarted_Genesis = false;
}

eng::Routine PanCamOut_II::panCamOut() {
    eng::Camera* cam = getComponent<eng::Camera>();
    if (!cam) co_return;
    while (std::fabs(cam->fieldOfView() - targetFOV) > 0.05f) {
        co_await eng::waitRealtime(0.001f);
        cam->setFieldOfView(eng::mathf::lerp(cam->fieldOfView(), targetFOV, eng::Time::deltaTime() / speed));
    }
    justStartedTwo = false;
}
