#pragma once
#include "engine/core/Behaviour.h"

/// Sets the main camera's field of view to the back-court (64) or front-court (47) value at once.
/// Bound to buttons or animation events, or reached by the messages `MovingCamera` sends.
class MoveCamera : public eng::Behaviour {
public:
    MoveCamera();

    /// Held, not used.
    float targetFOV = 0.0f;
    float speed = 0.0f;
    bool justStartedTwo = false;

    /// Field of view 64 (logged when there is no main camera).
    void moveCameraBack();
    /// Field of view 47 (logged when there is no main camera).
    void moveCameraForward();

private:
    void setMainFov_(float degrees);
};
