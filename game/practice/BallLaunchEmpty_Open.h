#pragma once
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "game/practice/DrillLauncher.h"

/// Open-play feeder: relaunches one ball of the scene (no copy) every second at 40°, from the
/// launcher's position towards a fixed spot; enabled by `turnballlaunchOn`.
class BallLaunchEmpty_Open : public DrillLauncher {
public:
    BallLaunchEmpty_Open() { nextActionTime = 1.0f; }

    /// The ball's body (a scene object, not a template): its gravity is switched on and it gets
    /// the velocity; it is not moved to the launcher.
    eng::Ref<eng::Rigidbody> PingPongPrefab;

protected:
    eng::Vec3 startPosition() const override;
    eng::Vec3 chooseLanding() override;
    void launch(const eng::Vec3& landing) override;
    bool tellsCamera() const override { return false; }
    std::string_view launcherName() const override { return "BallLaunchEmpty_Open"; }
};
