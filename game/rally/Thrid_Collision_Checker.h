#pragma once
#include "game/rally/ThirdCollisionChecker.h"

class Thrid_Collision_Executor;
struct ThirdCheckerTraits {
    using Executor = Thrid_Collision_Executor;
    static constexpr float kBetweenDistance = 0.3f;
    /// Without a live ball the same-side between case ends the frame.
    static constexpr bool kEndFrameWithoutBall = true;
};

/// Third-collision checker of matches, legends, the warm-up and the shop try-out.
class Thrid_Collision_Checker : public ThirdCollisionChecker<ThirdCheckerTraits> {};
