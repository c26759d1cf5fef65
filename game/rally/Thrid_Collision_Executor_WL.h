#pragma once
#include "game/rally/ThirdCollisionExecutor.h"

class BatMe_Trigger_III_WL;
struct ThirdExecutorTraits_WL {
    using Trigger = BatMe_Trigger_III_WL;
    /// Switch the opponent's return plane on and into its rally pose first.
    static constexpr bool kReadiesPlane = true;
    static constexpr bool kBecomesPracticeBall = false;
};

/// Third-collision executor (on the ball) of scenes whose paddle carries the switchable rally trigger.
class Thrid_Collision_Executor_WL : public ThirdCollisionExecutor<ThirdExecutorTraits_WL> {};
