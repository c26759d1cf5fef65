#pragma once
#include "game/practice/AngledDrillLauncher.h"

/// Lesson 8 "Block": every 0.7 s a ball onto a random spot or the backhand edge, at 18–20°.
class BallLaunchEmpty_Block : public AngledDrillLauncher {
public:
    BallLaunchEmpty_Block() { period = 0.7f; }

protected:
    eng::Vec3 startPosition() const override;
    eng::Vec3 chooseLanding() override;
    float launchTan() override;
    std::string_view launcherName() const override { return "BallLaunchEmpty_Block"; }
};
