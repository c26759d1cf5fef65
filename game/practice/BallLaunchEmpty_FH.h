#pragma once
#include "engine/core/Scene.h"
#include "game/practice/DrillLauncher.h"

/// Forehand drill with a flat throw measured from the launcher itself.
class BallLaunchEmpty_FH : public DrillLauncher {
public:
    /// The ball template (set by the scene set-up); each launch makes one copy with gravity on.
    eng::Prefab PingPongPrefab;

protected:
    eng::Vec3 startPosition() const override;
    eng::Vec3 chooseLanding() override;
    void launch(const eng::Vec3& landing) override;
    std::string_view launcherName() const override { return "BallLaunchEmpty_FH"; }
};
