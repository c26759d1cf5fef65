#pragma once
/// A legend opponent's return: one of three points on the player's half, angled launch at the
/// current `LaunchAngle`. Called by the legend return plane.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ShotFamily.h"

class PingPong_Behaviour_L : public ShotFamily {
public:
    PingPong_Behaviour_L();

    /// Aim point on the player's half (tagged "TargetMS").
    eng::Ref<eng::GameObject> targetMS;
    /// Elevation, degrees; never changed by this family. Set-up value, default 14.
    float LaunchAngle = 14.0f;

    /// "TargetMS" to one of (0.3, 0.926, -1.3), (0, 0.926, -1.2), (-0.2, 0.926, -1.3).
    void AcquireTargetMS();
    /// Angled launch through "TargetMS" at `LaunchAngle`.
    void LaunchToMS();
};
