#pragma once
/// Drill launchers that throw along the angled drill arc onto a new copy of the ball template.
#include "engine/core/Scene.h"
#include "game/practice/DrillLauncher.h"

class AngledDrillLauncher : public DrillLauncher {
public:
    /// The ball template (set by the scene set-up); each launch makes one copy with gravity on.
    eng::Prefab PingPongPrefab;

protected:
    /// Tangent of this launch's elevation.
    virtual float launchTan() = 0;
    void launch(const eng::Vec3& landing) override;
};
