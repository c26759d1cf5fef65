#pragma once
#include "game/rally/ThirdCollisionExecutor.h"

class BatMe_Trigger_III_P;
struct ThirdExecutorTraits_P {
    using Trigger = BatMe_Trigger_III_P;
    /// Switch the opponent's return plane on and into its rally pose first.
    static constexpr bool kReadiesPlane = false;
    static constexpr bool kBecomesPracticeBall = true;
};

/// Third-collision executor (on the ball) of the practice lessons: the returned ball becomes the practice ball.
class Thrid_Collision_Executor_P : public ThirdCollisionExecutor<ThirdExecutorTraits_P> {};
