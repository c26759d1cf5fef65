#pragma once
/// The demonstration rally of the two automatic paddles: short aims on each half, launched at
/// 30° towards the opponent and 20° towards the player.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ShotFamily.h"

class PingPong_Behaviour_Bot : public ShotFamily {
public:
    PingPong_Behaviour_Bot();

    /// Aim points, found by tag ("TargetAIS", "TargetMS").
    eng::Ref<eng::GameObject> targetAIS;
    eng::Ref<eng::GameObject> targetMS;
    /// Elevation of the last launch, degrees (30 or 20). Set-up value, default 30.
    float LaunchAngle = 30.0f;

    /// "TargetAIS" to (R[0.28, 0.29], 0.9, 0.55).
    void AcquireTargetAIS();
    /// `LaunchAngle` = 30, angled launch through "TargetAIS".
    void LaunchToAIS();
    /// "TargetMS" to (R[-0.36, -0.4], 0.9, -0.6).
    void AcquireTargetMS();
    /// `LaunchAngle` = 20, angled launch through "TargetMS".
    void LaunchToMS();

private:
    void launchAt(eng::Ref<eng::GameObject>& aim, const char* tag, float degrees, std::string_view op);
};
