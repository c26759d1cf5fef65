/*
 * Describes a sphere to the physics module, with centre and radius in local space; accepted
 * changes are reported through shapeChanged_(), and refused ones leave the old shape in place.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Log.h"

namespace eng {

void SphereCollider::setCenter(const Vec3& c) {
    if (!c.isFinite()) {
        Log::error("SphereCollider ", name(), ": non-finite centre refused");
        return;
    }
    center_ = c;
    shapeChanged_();
}

void SphereCollider::setRadius(float r) {
    // NaN needs the finite test, since it would slip past r <= 0.
    if (!std::isfinite(r) || r <= 0.0f) {
        Log::error("SphereCollider ", name(), ": radius ", r, " refused (must be > 0)");
        return;
    }
    radius_ = r;
    shapeChanged_();
}

ColliderShape SphereCollider::shape() const { return {ColliderShape::Kind::Sphere, center_, {radius_, radius_, radius_}}; }

}  // namespace eng
