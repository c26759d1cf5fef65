#pragma once
#include "game/rally/ThirdCollisionChecker.h"

class Thrid_Collision_Executor_WL;
struct ThirdCheckerTraitsWL {
    using Executor = Thrid_Collision_Executor_WL;
    static constexpr float kBetweenDistance = 0.7f;
    static constexpr bool kEndFrameWithoutBall = false;
};

/// Third-collision checker of scenes whose paddle carries the switchable rally trigger.
class Thrid_Collision_Checker_WL : public ThirdCollisionChecker<ThirdCheckerTraitsWL> {};
