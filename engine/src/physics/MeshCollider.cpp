/*
 * Holds a flat collider's centre and size, refuses non-finite input, and reports each accepted
 * change through shapeChanged_.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"

namespace eng {

void MeshCollider::setCenter(const Vec3& c) {
    if (!c.isFinite()) {
        Log::error("MeshCollider ", name(), ": non-finite centre refused");
        return;
    }
    center_ = c;
    shapeChanged_();
}

void MeshCollider::setSize(const Vec2& s) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) {
        Log::error("MeshCollider ", name(), ": non-finite size refused");
        return;
    }
    size_ = {std::fabs(s.x), std::fabs(s.y)};
    shapeChanged_();
}

ColliderShape MeshCollider::shape() const {
    // The size's y runs along local z: size {4, 2} gives half extents {2, 0, 1}.
    return {ColliderShape::Kind::Quad, center_, {size_.x * 0.5f, 0.0f, size_.y * 0.5f}};
}

}  // namespace eng
