#pragma once
#include "engine/math/Math.h"

namespace eng {

class Collider;

/// One point of a contact, seen from the object that receives the event.
struct ContactPoint {
    Vec3 point;           ///< world position on the surface between the two
    Vec3 normal;          ///< unit, pointing from the other collider towards this one
    float separation = 0; ///< metres; negative when penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace eng
