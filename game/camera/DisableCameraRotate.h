#pragma once
#include "engine/core/Behaviour.h"
#include "game/camera/CameraRotator.h"

/// Buttons and animation events: the menu camera's idle rotation off and on.
class DisableCameraRotate : public eng::Behaviour {
public:
    eng::Ref<CameraRotator> cameraRotator;
    DisableCameraRotate();
    void disableCameraRotate();
    void enableCameraRotate();
};
