#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

/// Match camera on "CameraHolder": every frame turns the holder a step towards the side of the
/// player's half where the next ball is expected to land.
///
/// | expected x            | routine            | holder yaw | step factor                 |
/// |-----------------------|--------------------|------------|-----------------------------|
/// | -0.29 < x < 0.29      | `shiftingToCentre` | 0          | 0.02 s x `_centeringSpeed`  |
/// | x >= 0.29             | `shiftingToRight`  | -15        | 0.02 s x 5                  |
/// | x <= -0.29            | `shiftingToLeft`   | +20        | 0.02 s x 5                  |
///
/// The control modes enable it (automatic) or disable it (semi-automatic, manual).
class AutoCam : public eng::Behaviour {
public:
    /// Which way the holder turns for an expected landing x.
    enum class Band { Centre, Right, Left, None };

    /// Expected landing point on the player's half (metres); only its x is used. Written by the
    /// shot tables, serves, drill launchers, the match manager and the practice clock.
    eng::Vec3 _AnticipatedMSPos;
    /// Speed factor of the turn back to the centre: 5 at creation, 10 from a decided point until
    /// the next ball (written by the lost-ball checker).
    float _centeringSpeed = 5.0f;

    void update() override;

    /// One step towards yaw 0 at the centring speed, then a short real-time pause.
    eng::Routine shiftingToCentre();
    /// One step towards yaw -15 (forehand side).
    eng::Routine shiftingToRight();
    /// One step towards yaw +20 (backhand side).
    eng::Routine shiftingToLeft();

    /// The band of `x`. The centre's lower bound is the double -0.29, so a float -0.29 is centre;
    /// a non-finite x is in no band (the holder stays).
    static Band bandOf(float x);

    static constexpr float kBandEdge = 0.29f;
    static constexpr float kRightYaw = -15.0f;
    static constexpr float kLeftYaw = 20.0f;
    /// Side turns use this speed factor whatever `_centeringSpeed` is.
    static constexpr float kSideSpeed = 5.0f;

private:
    void stepTowardsYaw_(float yaw, float speed);
};
