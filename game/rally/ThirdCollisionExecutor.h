#pragma once
/// Shared body of the three third-collision executors on the ball: when their checker orders
/// it, they return the ball exactly as a paddle hit would.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

template <class Traits>
class ThirdCollisionExecutor : public eng::Behaviour {
public:
    /// The order, set by the checker.
    bool _isAllowedExecution = false;
    /// "PlaneAI", the objects tagged "Ibs" with their colliders, "Player_Bat" with its box
    /// collider, and "Third_Collision_Checker": all found on creation.
    eng::Ref<eng::GameObject> PlaneAI;
    std::vector<eng::Ref<eng::GameObject>> invisibleBlocks_GO;
    std::vector<eng::Ref<eng::Collider>> invisibleBlocks;
    eng::Ref<eng::GameObject> _BatMe;
    eng::Ref<eng::BoxCollider> batsCollider;
    eng::Ref<eng::GameObject> _ThirdCollisionChecker;

    void awake() override;
    void update() override;

private:
    void execute();
};
