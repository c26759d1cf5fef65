#pragma once
#include "game/practice/AngledDrillLauncher.h"

/// Forehand drill: one of two forehand spots, elevation `LaunchAngle`.
class BallLaunchEmpty_FH_E : public AngledDrillLauncher {
public:
    /// Elevation of every launch, degrees (scene set-up). The drill arc passes over its spot
    /// higher than the spot itself and lands further on; from 35° up every spot of both
    /// forehand and backhand drills still lands on the player's half of the table.
    float LaunchAngle = 35.0f;

protected:
    eng::Vec3 startPosition() const override;
    eng::Vec3 chooseLanding() override;
    float launchTan() override;
    std::string_view launcherName() const override { return "BallLaunchEmpty_FH_E"; }
};
