#pragma once
#include "game/practice/AngledDrillLauncher.h"

/// Lesson 6 "BH - Mid - FH Swing": backhand, forehand or middle spot at 25°.
class BallLaunchEmpty_BH_Mid_FH : public AngledDrillLauncher {
protected:
    eng::Vec3 startPosition() const override;
    eng::Vec3 chooseLanding() override;
    float launchTan() override;
    std::string_view launcherName() const override { return "BallLaunchEmpty_BH_Mid_FH"; }
};
