#pragma once
/// Base of the colliders. A collider takes part in the physics world while it is enabled
/// (`Component::setEnabled`) on an object active in the hierarchy, and follows its object's
/// transform: objects moved by code are synced into the world before each fixed step.
///
/// A collider on an object with a `Rigidbody` moves with that body; elsewhere it is static
/// geometry (or, when a parent carries the body, it is carried by it). Trigger and collision
/// events need a rigid body on at least one side.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicMaterial.h"

namespace eng {

class Rigidbody;
class PhysicsWorld;
struct RaycastHit;

namespace detail {
struct ColliderProxy;
struct PhysicsWorldImpl;
}

/// Geometry of a collider in its object's local frame (before the object's scale).
struct ColliderShape {
    enum class Kind { Box, Sphere, Quad } kind = Kind::Box;
    Vec3 center;
    /// Box: half sizes. Quad: half sizes on x and z (y unused). Sphere: x is the radius.
    Vec3 extents{0.5f, 0.5f, 0.5f};
};

class Collider : public Component {
public:
    ~Collider() override;

    /// Triggers report overlaps (onTriggerEnter/Stay/Exit) and never push. Default false.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);

    /// Bounciness and friction (see PhysicMaterial). Default bounciness 0, friction 0.6.
    const PhysicMaterial& material() const { return material_; }
    void setMaterial(const PhysicMaterial& material);

    /// World-space axis-aligned box around the collider, from the current transform.
    Bounds bounds() const;
    /// The rigid body that moves this collider (on this object or a parent), or null.
    Rigidbody* attachedRigidbody() const;

    /// Ray cast against this collider only; ignores layers and the enabled flag of others.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    /// Local geometry, from the concrete collider.
    virtual ColliderShape shape() const = 0;

protected:
    Collider() = default;
    /// Subclasses call this when their geometry changed.
    void shapeChanged_();

    void onWorldEnable_() override;
    void onWorldDisable_() override;

private:
    friend struct detail::PhysicsWorldImpl;
    friend struct detail::ColliderProxy;
    detail::ColliderProxy* proxy_ = nullptr;
    PhysicMaterial material_;
    bool isTrigger_ = false;
};

}  // namespace eng
