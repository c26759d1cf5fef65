#pragma once
#include "game/rally/SweptHitDetection.h"

class BatMe_Trigger_III;
class Thrid_Collision_Checker;
struct SweptTraits {
    using Trigger = BatMe_Trigger_III;
    using Checker = Thrid_Collision_Checker;
};

/// Swept paddle-hit test of matches, legends, the warm-up and the shop.
class SecondaryCollisionDetection : public SweptHitDetection<SweptTraits> {};
