#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// The menu camera's idle rotation about its object's up axis: one way for ever
/// (`_oneDirectional`), or 5 s clockwise and 5 s back, timed in real time.
class CameraRotator : public eng::Behaviour {
public:
    /// Degrees per second (set-up).
    float speed = 2.0f;
    /// Held, not used.
    eng::Ref<eng::GameObject> MainCamera;
    bool _clockwise = true;
    bool _anticlockwise = false;
    bool _oneDirectional = false;

    static constexpr float kSwingSeconds = 5.0f;

    void update() override;

private:
    // Each frame of a swing starts a 5 s timer that flips the direction; later timers of the
    // same swing only repeat the flip, so the first one of each swing is all that counts.
    double swingStart_ = -1;
    bool swingClockwise_ = false;
};
