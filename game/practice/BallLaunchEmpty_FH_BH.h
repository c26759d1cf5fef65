#pragma once
#include "game/practice/AngledDrillLauncher.h"

/// Lesson 5 "FH - BH Swing": backhand or forehand spot at 25°.
class BallLaunchEmpty_FH_BH : public AngledDrillLauncher {
protected:
    eng::Vec3 startPosition() const override;
    eng::Vec3 chooseLanding() override;
    float launchTan() override;
    std::string_view launcherName() const override { return "BallLaunchEmpty_FH_BH"; }
};
