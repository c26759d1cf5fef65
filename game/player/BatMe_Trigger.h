#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"

/// Plain paddle trigger: readies the opponent and stops the ball dead; no return.
class BatMe_Trigger : public eng::Behaviour {
public:
    /// Own box collider, taken on creation.
    eng::Ref<eng::BoxCollider> s_collider;
    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;
    /// Own collider off for 0.3 s of game time after a contact.
    void onTriggerStay(eng::Collider& other) override;
};
