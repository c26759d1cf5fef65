#pragma once
#include "game/rally/ThirdCollisionExecutor.h"

class BatMe_Trigger_III;
struct ThirdExecutorTraits {
    using Trigger = BatMe_Trigger_III;
    /// Switch the opponent's return plane on and into its rally pose first.
    static constexpr bool kReadiesPlane = true;
    static constexpr bool kBecomesPracticeBall = false;
};

/// Third-collision executor (on the ball) of matches, legends, the warm-up and the shop try-out.
class Thrid_Collision_Executor : public ThirdCollisionExecutor<ThirdExecutorTraits> {};
