#pragma once
#include "game/practice/OpponentServeLauncher.h"

struct BallLaunchEmptyBTraits {
    static constexpr const char* kName = "BallLaunchEmptyB";
    static constexpr bool kScreenStrips = true;
    static constexpr eng::Vec3 kLanding{0.5f, 0.89f, 0.67f};
    static constexpr bool kWaitsForPassthrough = true;
    static constexpr auto kPlaneOff = OpponentServeLauncherBase::PlaneOff::ByMessageToNamed;
    static ServeFlags flags() {
        ServeFlags f;
        f.isAllowedToTrigger = false;
        f.isAllowedToTriggerB = true;
        return f;
    }
};

/// Opponent's type-B serve (further to the player's backhand); also waits for a pass-through ball.
class BallLaunchEmptyB : public OpponentServeLauncher<BallLaunchEmptyBTraits> {};
