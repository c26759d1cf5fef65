#pragma once
#include "engine/core/Behaviour.h"

class AutoCam;

/// On the object tagged "BallNullManager": tells the match camera how fast to re-centre when
/// a ball is scored (fast) or a new ball appears (gently).
class Ball_Checker_If_Null : public eng::Behaviour {
public:
    /// The match camera's `AutoCam` on "CameraHolder", found on creation.
    eng::Ref<AutoCam> _AutoCam;

    /// Camera centring speeds.
    static constexpr float kScoredCentering = 10.0f;
    static constexpr float kNewBallCentering = 5.0f;

    Ball_Checker_If_Null();
    void awake() override;

    /// After a point: the camera re-centres at speed 10.
    void notify_AutoCam_E7();
    /// The camera re-centres at speed 5.
    void notify_AutoCam_E7_Two();
    /// Writes the camera's `_centeringSpeed` (when the camera is there) and remembers it.
    void setCenteringSpeed(float speed);
    /// Last centring speed asked for; 0 until the first request.
    float requestedCenteringSpeed() const { return requested_; }

private:
    float requested_ = 0.0f;
};
