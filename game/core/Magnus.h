#pragma once
#include "engine/core/Behaviour.h"

namespace eng {
class Rigidbody;
}

/// On the ball: every physics step a spin force bends its path.
class Magnus : public eng::Behaviour {
public:
    /// Newtons per (m/s x rad/s). 0.9 by default; the ball template sets a value sized for
    /// its 2.7 g ball (see BallTemplate.h).
    float MagnusConst = 0.9f;
    /// The ball's rigid body, taken on creation.
    eng::Ref<eng::Rigidbody> r;

    void awake() override;
    void fixedUpdate() override;

    /// Adds MagnusConst x (v x w) as a force in the body's own frame, so it turns with the ball.
    /// The legend spins apply the same force.
    static void addSpinForce(eng::Rigidbody& body, float magnusConst);
};
