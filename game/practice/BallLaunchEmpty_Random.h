#pragma once
#include "game/practice/AngledDrillLauncher.h"

/// Lesson 9 "Random": a ball anywhere across the player's end, at 20–25°.
class BallLaunchEmpty_Random : public AngledDrillLauncher {
protected:
    eng::Vec3 startPosition() const override;
    eng::Vec3 chooseLanding() override;
    float launchTan() override;
    std::string_view launcherName() const override { return "BallLaunchEmpty_Random"; }
};
