#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider.h"

/// Lob trigger of the back court: readies the opponent's smash pose and lobs the ball through
/// `PingPong_Behaviour_LMe`.
class BatMe_Trigger_IV : public eng::Behaviour {
public:
    bool isAllowedToTrigger = false;
    eng::Ref<eng::BoxCollider> s_collider;
    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
};
