#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"

/// Smash trigger: as `BatMe_Trigger`, then a flat smash through `PingPong_Behaviour_SM`.
class BatMe_Trigger_II : public eng::Behaviour {
public:
    bool isAllowedToTrigger = false;
    eng::Ref<eng::BoxCollider> s_collider;
    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
};
