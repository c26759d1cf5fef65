/*
 * Two operations, registered under shared message names, use one setter that writes the field of
 * view in a single step. The main camera is looked up on each call, so a change of main camera is
 * followed.
 */
#include "game/camera/MoveCamera.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/camera/MatchCameraPoses.h"
#include "game/core/Names.h"

MoveCamera::MoveCamera() {
    op(messages::kMoveCameraBack, &MoveCamera::moveCameraBack);
    op(messages::kMoveCameraForward, &MoveCamera::moveCameraForward);
}

void MoveCamera::moveCameraBack() { setMainFov_(matchcam::kBackCourtFov); }

void MoveCamera::moveCameraForward() { setMainFov_(matchcam::kFrontCourtFov); }

void MoveCamera::setMainFov_(float degrees) {
    if (eng::Camera* cam = eng::Camera::main()) cam->setFieldOfView(degrees);
    else eng::Log::error("MoveCamera on '", name(), "': no main camera to set the field of view of");
}
