#pragma once
/// Flat smash: the player's smash aims by swipe direction (flags read on "Player_Bat"), the
/// opponent's smash picks one of three points; both launch flat onto their aim.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ShotFamily.h"
#include "game/core/SwipeFlagCopies.h"

class PingPong_Behaviour_SM : public ShotFamily, public SwipeFlagCopies {
public:
    PingPong_Behaviour_SM();

    /// Aim points, found by tag ("TargetAIS", "TargetMS"); the launches find them again.
    eng::Ref<eng::GameObject> targetAIS;
    eng::Ref<eng::GameObject> targetMS;

    /// "TargetAIS" by the swipe direction flags of the InputControls4StadiumV on "Player_Bat",
    /// block by block in table order, clearing each fired flag.
    void AcquireTargetAIS();
    /// "TargetMS" to one of (0.1, 0.926, -1.3), (0, 0.926, -1.2), (-0.2, 0.926, -1.3).
    void AcquireTargetMS();
    /// Flat launch onto "TargetAIS".
    void LaunchToAIS();
    /// Flat launch onto "TargetMS".
    void LaunchToMS();
};
