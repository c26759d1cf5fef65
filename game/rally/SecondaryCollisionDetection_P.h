/*
 * Both classes are only named in aliases here, so forward declarations are enough; the template's
 * source file includes their definitions.
 */
#pragma once
#include "game/rally/SweptHitDetection.h"

class BatMe_Trigger_III_P;
class Thrid_Collision_Checker_P;
struct SweptTraits_P {
    using Trigger = BatMe_Trigger_III_P;
    using Checker = Thrid_Collision_Checker_P;
};

/// Swept paddle-hit test of practice lessons.
class SecondaryCollisionDetection_P : public SweptHitDetection<SweptTraits_P> {};
