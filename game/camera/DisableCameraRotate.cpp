/*
 * Switches the whole rotator behaviour off or on through one reference; with that reference empty,
 * both calls do nothing.
 */
#include "game/camera/DisableCameraRotate.h"

DisableCameraRotate::DisableCameraRotate() {
    TT_OP(DisableCameraRotate, disableCameraRotate);
    TT_OP(DisableCameraRotate, enableCameraRotate);
}

void DisableCameraRotate::disableCameraRotate() {
    if (CameraRotator* r = cameraRotator.get()) r->setEnabled(false);
}

void DisableCameraRotate::enableCameraRotate() {
    if (CameraRotator* r = cameraRotator.get()) r->setEnabled(true);
}
