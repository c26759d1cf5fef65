#pragma once
#include "engine/core/Behaviour.h"

namespace eng {
class TrailEffect;
class TrailRenderer;
}  // namespace eng

/// On the ball: a recognised topspin return streaks with the trail effect; any other ball
/// shows its plain trail.
class trailSelect : public eng::Behaviour {
public:
    /// The trail effect and the plain trail on the ball or its children, found on creation.
    eng::Ref<eng::TrailEffect> trailEffect;
    eng::Ref<eng::TrailRenderer> plainTrail;

    void awake() override;
    void update() override;

private:
    static bool topSpinRecognised();
};
