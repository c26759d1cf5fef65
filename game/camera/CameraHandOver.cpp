/*
 * Switches sound, flags and view from the cut-scene camera to the main one, checking each object
 * separately so that a missing one does not stop the rest.
 */
#include "game/camera/CameraHandOver.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "game/camera/MatchCameraPoses.h"

namespace matchcam {

void handOverToMainCamera(eng::GameObject* from, eng::GameObject* mainCam, eng::GameObject* flags, const char* who) {
    if (from) {
        // Turned off before the other is turned on, so the two listeners are not both enabled in
        // between.
        if (auto* ears = from->getComponent<eng::AudioListener>()) ears->setEnabled(false);
    } else {
        eng::Log::error(who, ": no cut-scene camera to switch off");
    }
    if (!mainCam) {
        eng::Log::error(who, ": no main camera to hand over to");
    } else if (auto* ears = mainCam->getComponent<eng::AudioListener>()) {
        ears->setEnabled(true);
    }
    if (flags) flags->setActive(false);
    else eng::Log::error(who, ": no flags object to hide");
    if (from) from->setActive(false);
    if (mainCam) {
        // Placed before activation, so the camera is already at its start when it becomes active.
        mainCam->transform().setPosition(kMainCamStart);
        mainCam->setActive(true);
    }
}

}  // namespace matchcam
