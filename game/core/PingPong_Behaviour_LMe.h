#pragma once
/// The player's alternative return: the smash's swipe table (flags read on
/// "Player_Bat_Holder"; the other-direction swipe aims at (-0.02, 0.9, 1.06)), launched as an
/// angled arc at the current `LaunchAngle`.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ShotFamily.h"
#include "game/core/SwipeFlagCopies.h"

class PingPong_Behaviour_LMe : public ShotFamily, public SwipeFlagCopies {
public:
    PingPong_Behaviour_LMe();

    /// Aim point on the opponent's half (tagged "TargetAIS").
    eng::Ref<eng::GameObject> targetAIS;
    /// Elevation, degrees; never changed by this family. Set-up value, default 10.5.
    float LaunchAngle = 10.5f;

    /// "TargetAIS" by the swipe direction flags, block by block, clearing each fired flag.
    void AcquireTargetAIS();
    /// Angled launch through "TargetAIS" at `LaunchAngle`.
    void LaunchToAIS();
};
