/*
 * Pairs an entry handler that returns the ball with a stay handler that blocks the collider held
 * here.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"

/// Return-of-serve trigger: returns the ball through `PingPong_Behaviour_RS`.
class BatMe_Trigger_RS : public eng::Behaviour {
public:
    eng::Ref<eng::BoxCollider> s_collider;
    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
};
