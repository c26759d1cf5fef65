#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

/// Three-position pan of the semi-automatic control mode (left, centre, right): each press moves
/// the view one position towards its side. The positions are read from the main camera's world x,
/// which swings with the holder: centre within 0.05 m of x = 0, far left x <= -1.8, far right
/// x >= 1.8 (a press starts from the far side once beyond 1.75).
class PanCamLeftNRight_II : public eng::Behaviour {
public:
    PanCamLeftNRight_II();

    /// The camera holder turned about y (set-up).
    eng::Ref<eng::GameObject> CameraHolder;
    /// The main camera whose world x tells the position (set-up).
    eng::Ref<eng::GameObject> theMainCamera;
    bool _panCamLeft = false;
    bool _panCamRight = false;
    bool shiftToFarRightNow = false;
    bool shiftToCenterNow = false;
    bool shiftToFarLeftNow = false;
    /// Held, not used.
    bool shiftToMidLeftNow = false;
    bool shiftToMidRightNow = false;

    /// Button: sets `_panCamLeft`, clears `_panCamRight`.
    void panCamLeft();
    /// Button: sets `_panCamRight`, clears `_panCamLeft`.
    void panCamRight();

    void fixedUpdate() override;

    /// One step towards yaw -30; at x >= 1.8 clears `_panCamRight` and `shiftToFarRightNow`.
    eng::Routine shiftToFarRight();
    /// One step towards yaw 0; within the centre clears both directions and `shiftToCenterNow`.
    eng::Routine shiftToCenter();
    /// One step towards yaw +30; at x <= -1.8 clears `_panCamLeft` and `shiftToFarLeftNow`.
    eng::Routine shiftToFarLeft();

    static constexpr float kCentreHalfWidth = 0.05f;
    /// Beyond this x a press leaves the far side for the centre.
    static constexpr float kFarSide = 1.75f;
    /// The far positions are reached at this x.
    static constexpr float kFarEnd = 1.8f;
    static constexpr float kFarYaw = 30.0f;
    /// Lerp factor per step: physics step length x this.
    static constexpr float kShiftSpeed = 5.0f;

private:
    /// World x of the main camera (0 when it is missing, logged once).
    float cameraX_();
    bool inCentre_() { const float x = cameraX_(); return x >= -kCentreHalfWidth && x <= kCentreHalfWidth; }
    void stepTowardsYaw_(float yaw);
    bool warnedCamera_ = false;
    bool warnedHolder_ = false;
};
