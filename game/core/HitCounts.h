#pragma once
#include "engine/core/Behaviour.h"

namespace eng {
class Rigidbody;
}

/// On balls that carry it: counts the paddle's contacts with the ball's trigger volume, on
/// this ball and on the rally hit counter, while the paddle's hit trigger is armed.
class HitCounts : public eng::Behaviour {
public:
    eng::Ref<eng::Rigidbody> Rb;
    /// This ball's own count.
    int hitCounts = 0;

    /// Resets the rally hit counter: a new ball starts a new rally.
    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;

private:
    static bool hitTriggerArmed(const eng::GameObject& paddle);
};
