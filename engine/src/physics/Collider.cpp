/*
 * Connects a collider component to the physics world and derives its world-space bounds. Enabling
 * asks the world to add the collider; disabling or destruction asks for its removal if proxy_ is
 * set. While proxy_ is null, setters just store their values and raycast reports no hit.
 */
#include "engine/physics/Collider.h"

#include "PhysicsWorldImpl.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

Collider::~Collider() {
    if (proxy_) proxy_->world->removeCollider(*this);
}

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged_();
}

void Collider::setMaterial(const PhysicMaterial& material) {
    PhysicMaterial m = material;
    if (!std::isfinite(m.bounciness) || !std::isfinite(m.friction)) {
        Log::error("Collider ", name(), ": non-finite material refused");
        return;
    }
    // Bounciness ends up in 0..1, but friction has just a lower limit, so 1.5 stays 1.5.
    m.bounciness = mathf::clamp01(m.bounciness);
    m.friction = std::fmax(0.0f, m.friction);
    material_ = m;
    if (proxy_) proxy_->world->updateMaterial(*this);
}

Bounds Collider::bounds() const {
    ColliderShape s = shape();
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    Vec3 ext;
    switch (s.kind) {
        case ColliderShape::Kind::Sphere: {
            // A sphere stays round under uneven scale by taking the largest absolute axis: radius
            // 0.5 with scale (1,-3,2) becomes 1.5.
            float r = s.extents.x * std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
            return {t.position() + t.rotation() * Vec3::scale(s.center, scale), {r, r, r}};
        }
        // A quad is flat along local y, whatever its stored y extent.
        case ColliderShape::Kind::Quad: ext = {s.extents.x, 0.0f, s.extents.z}; break;
        case ColliderShape::Kind::Box: ext = s.extents; break;
    }
    Bounds local{s.center, ext};
    // Encloses the rotated shape in an axis-aligned box, so it can be larger than the shape
    // itself.
    return local.transformed(t.localToWorldMatrix());
}

Rigidbody* Collider::attachedRigidbody() const { return getComponentInParent<Rigidbody>(); }

bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    return proxy_ && proxy_->world->raycastSingle(*this, ray, maxDistance, hit);
}

void Collider::shapeChanged_() {
    if (proxy_) proxy_->world->markDirty(*this);
}

void Collider::onWorldEnable_() {
    if (Engine::exists()) Engine::get().module<PhysicsWorld>().impl().addCollider(*this);
}

void Collider::onWorldDisable_() {
    if (proxy_) proxy_->world->removeCollider(*this);
}

}  // namespace eng
