/*
 * Configures the shared opponent serve template. It uses the same landing point as BallLaunchEmpty
 * and, apart from the name, differs in the screen strips, the way the plane is switched off and
 * one more assigned flag.
 */
#pragma once
#include "game/practice/OpponentServeLauncher.h"

struct BallLaunchEmptyATraits {
    static constexpr const char* kName = "BallLaunchEmptyA";
    static constexpr bool kScreenStrips = true;
    static constexpr eng::Vec3 kLanding{0.29f, 0.85f, 1.164f};
    static constexpr bool kWaitsForPassthrough = false;
    static constexpr auto kPlaneOff = OpponentServeLauncherBase::PlaneOff::ByCallOnTagged;
    static ServeFlags flags() {
        ServeFlags f;
        f.isAllowedToTrigger = true;
        f.isAllowedToTriggerB = false;
        // Assigned explicitly, so it is false whatever default ServeFlags gives it.
        f.isAllowedToTriggerIServA = false;
        return f;
    }
};

/// Opponent's type-A serve: taps outside the edge strips, or the match manager's call.
class BallLaunchEmptyA : public OpponentServeLauncher<BallLaunchEmptyATraits> {};
