#pragma once
/// Shared body of the rally hit triggers (`BatMe_Trigger_III`, `_III_P`, `_III_WL`): the
/// permission, the paddle and block colliders, the blocks-off and relays-off steps, and the
/// refractory period after a contact.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

template <class Self, class Checker>
class RallyHitTrigger : public eng::Behaviour {
public:
    /// The trigger fires only while set (set-up; hit paths and switches change it).
    bool isAllowedToTrigger = true;
    /// The paddle object and its box collider (taken on creation).
    eng::Ref<eng::GameObject> BatMe;
    eng::Ref<eng::BoxCollider> BatMeCollider;
    /// Colliders of the invisible blocks (set-up).
    std::vector<eng::Ref<eng::Collider>> invisibleBlocks;

    void awake() override;
    /// Each physics step with the ball inside: block the paddle's trigger and collider for 0.7 s
    /// of real time, so one contact gives one return.
    void onTriggerStay(eng::Collider& other) override;

    /// Blocks off for 1 s of real time after a return.
    void TurnAllSecondaryColBlocksOff();
    /// The relays of the third-collision checker are used up by this return.
    void TurnThirdCollisionCheckingOff();

private:
    eng::Routine blockAfterContact();
};
