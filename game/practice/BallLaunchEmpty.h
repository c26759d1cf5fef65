/*
 * Supplies the compile-time settings that turn the shared opponent serve template into this
 * launcher; the class adds no behaviour of its own.
 */
#pragma once
#include "game/practice/OpponentServeLauncher.h"

struct BallLaunchEmptyTraits {
    static constexpr const char* kName = "BallLaunchEmpty";
    static constexpr bool kScreenStrips = false;
    static constexpr eng::Vec3 kLanding{0.29f, 0.85f, 1.164f};
    static constexpr bool kWaitsForPassthrough = false;
    static constexpr auto kPlaneOff = OpponentServeLauncherBase::PlaneOff::ByMessageToNamed;
    // Flags not assigned here keep their ServeFlags defaults, among them isAllowedToTriggerIServA,
    // which BallLaunchEmptyA sets itself.
    static ServeFlags flags() {
        ServeFlags f;
        f.isAllowedToTrigger = true;
        f.isAllowedToTriggerB = false;
        return f;
    }
};

/// Double-tap serve of the opponent: one finger's taps count anywhere; type-A flags.
class BallLaunchEmpty : public OpponentServeLauncher<BallLaunchEmptyTraits> {};
