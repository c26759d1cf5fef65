#pragma once
#include "game/player/RallyHitTrigger.h"
#include "game/rally/Thrid_Collision_Checker.h"

/// Rally hit trigger of the match, legend and warm-up paddles and their invisible blocks.
/// Fires while allowed and while layers 10 and 21 ignore each other (the ball is out of the
/// net band): the opponent's plane is readied, the blocks and relays are used up, and the ball
/// is returned through `PingPong_Behaviour_TSM` unless a last-chance return just happened.
class BatMe_Trigger_III : public RallyHitTrigger<BatMe_Trigger_III, Thrid_Collision_Checker> {
public:
    /// The opponent's return plane (set-up).
    eng::Ref<eng::GameObject> PlaneAI;

    BatMe_Trigger_III();
    void onTriggerEnter(eng::Collider& other) override;
    /// The plane branch, except in practice scenes (called by the lost-ball rescue).
    void PlaneAIMechanism();
};
