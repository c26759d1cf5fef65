#pragma once
/// Return of serve: always aims at (-0.602, 0.775, 1.019) and launches at the current
/// `LaunchAngle`. Called by the player's return-of-serve hit trigger.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ShotFamily.h"

class PingPong_Behaviour_RS : public ShotFamily {
public:
    PingPong_Behaviour_RS();

    /// Aim point on the opponent's half (tagged "TargetAIS").
    eng::Ref<eng::GameObject> targetAIS;
    /// Elevation, degrees; never changed by this family. Set-up value, default 12.
    float LaunchAngle = 12.0f;

    /// "TargetAIS" to (-0.602, 0.775, 1.019).
    void AcquireTargetAIS();
    /// Angled launch through "TargetAIS" at `LaunchAngle`.
    void LaunchToAIS();
};
