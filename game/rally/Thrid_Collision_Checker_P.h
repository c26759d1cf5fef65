/*
 * Practice keeps the 0.3 limit, but a missing live ball does not end the frame, so the later cases
 * and re-arming still run.
 */
#pragma once
#include "game/rally/ThirdCollisionChecker.h"

class Thrid_Collision_Executor_P;
struct ThirdCheckerTraitsP {
    using Executor = Thrid_Collision_Executor_P;
    static constexpr float kBetweenDistance = 0.3f;
    static constexpr bool kEndFrameWithoutBall = false;
};

/// Third-collision checker of the practice lessons.
class Thrid_Collision_Checker_P : public ThirdCollisionChecker<ThirdCheckerTraitsP> {};
