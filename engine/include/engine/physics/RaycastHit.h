#pragma once
#include "engine/math/Math.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

/// Result of a ray cast.
struct RaycastHit {
    Vec3 point;               ///< world hit point
    Vec3 normal;              ///< surface normal at the hit, unit
    float distance = 0;       ///< metres from the ray origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  ///< attached rigid body of the collider, or null
    Transform* transform = nullptr;
};

}  // namespace eng
