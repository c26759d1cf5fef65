/*
 * Puts the camera at its start once, then adds a descent routine each physics step until one comes
 * within reach of the play height and hands over. The routines share the transform and
 * justStartedTwo. Others still running then leave their loops and call arrive_ as well, so
 * whatever is added there has to bear repeating.
 */
#include "game/camera/PanCamOut_III.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/camera/MatchCameraPoses.h"

void PanCamOut_III::fixedUpdate() {
    if (justStarted) {
        // x and z already equal those of the descent's target, so only the height changes on the
        // way down.
        transform().setPosition(matchcam::kMainCamStart);
        justStarted = false;
    }
    if (justStartedTwo) startRoutine(panCamDown());
}

eng::Routine PanCamOut_III::panCamDown() {
    targetPosY = matchcam::kPlayHeight;
    const eng::Vec3 target{matchcam::kMainCamStart.x, matchcam::kPlayHeight, matchcam::kMainCamStart.z};
    // Each step covers a fraction of what is left, so the end is a distance: the camera stops at
    // 2.2 m or a little lower. At a 0.02 s step the factor is 0.0024, and the first move from 4.67
    // is about 6 mm.
    while (eng::Vec3::distance(transform().position(), target) > kArrival) {
        const eng::Vec3 aim{matchcam::kMainCamStart.x, targetPosY, matchcam::kMainCamStart.z};
        transform().setPosition(eng::Vec3::lerp(transform().position(), aim, eng::Time::fixedDeltaTime() * kDescentSpeed));
        co_await eng::nextFrame();
    }
    arrive_();
}

void PanCamOut_III::arrive_() {
    // Cleared first, so fixedUpdate adds no more routines. Each reference below is handled by
    // itself, and a missing one does not hold back the rest.
    justStartedTwo = false;
    if (auto* cam = getComponent<eng::Camera>()) cam->setCullingMask(matchcam::kPlayCullingMask);
    else eng::Log::error("PanCamOut_III on '", name(), "': no camera to set the playing culling mask on");
    if (eng::GameObject* live = _Live.get()) live->setActive(false);
    if (startuptimer* timer = _startuptimer.get()) timer->UIitemsOn();
    else eng::Log::error("PanCamOut_III: no start-up UI switch; the start-up UI items stay hidden");
    if (Play_Out_Manager* manager = _Play_Out_Manager.get()) manager->setEnabled(true);
    else eng::Log::error("PanCamOut_III: no match manager to enable");
    if (InputControls4StadiumV* input = _InputControls4StadiumV.get()) input->setEnabled(true);
    else eng::Log::error("PanCamOut_III: no paddle input to enable");
}
