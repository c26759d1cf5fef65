#pragma once
/// A contact reported to `onCollisionEnter/Stay/Exit`, seen from the receiving object:
/// every field describes the *other* side. Valid only during the call.
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/ContactPoint.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;    ///< the other collider
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  ///< the other's rigid body, or null for static geometry
    Transform* transform = nullptr;
    /// Velocity of the other object minus that of the receiver before the step, m/s.
    Vec3 relativeVelocity;
    /// Total impulse of the contact in this step, N·s (receiver's side).
    Vec3 impulse;
    /// Empty for onCollisionExit.
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& getContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace eng
