#pragma once
#include "game/rally/SweptHitDetection.h"

class BatMe_Trigger_III_WL;
class Thrid_Collision_Checker;
struct SweptTraits_WL {
    using Trigger = BatMe_Trigger_III_WL;
    using Checker = Thrid_Collision_Checker;
};

/// Swept paddle-hit test of paddles whose rally trigger the court switches arm.
class SecondaryCollisionDetection_WL : public SweptHitDetection<SweptTraits_WL> {};
