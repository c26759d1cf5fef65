#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Forwards the back-court and front-court views to the main camera's object as messages.
class MovingCamera : public eng::Behaviour {
public:
    MovingCamera();

    /// The main camera's object, which carries `MoveCamera` (set-up).
    eng::Ref<eng::GameObject> MainCam;

    /// Sends "moveCameraBack" to `MainCam`.
    void moveCameraBack();
    /// Sends "moveCameraForward" to `MainCam`.
    void moveCameraForward();

private:
    void send_(const char* message);
    bool sending_ = false;
};
