#pragma once
#include "engine/core/Behaviour.h"

/// Arms the player's serve launchers on the object named "BallLaunchEmptyMe"; called by
/// animation events or buttons.
class OnLaunchable : public eng::Behaviour {
public:
    OnLaunchable();
    /// Arms its `BallLaunchEmptyMeA` (swipe right).
    void onLaunchable();
    /// Arms its `BallLaunchEmptyMeB` (swipe left).
    void onLaunchable_B();
};
