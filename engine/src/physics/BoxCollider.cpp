/*
 * Keeps a box's centre and full size, refusing NaN or infinite input so the previous value stays,
 * and describes the box to the physics code by half extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Log.h"

namespace eng {

void BoxCollider::setCenter(const Vec3& c) {
    if (!c.isFinite()) {
        Log::error("BoxCollider ", name(), ": non-finite centre refused");
        return;
    }
    center_ = c;
    shapeChanged_();
}

void BoxCollider::setSize(const Vec3& s) {
    if (!s.isFinite()) {
        Log::error("BoxCollider ", name(), ": non-finite size refused");
        return;
    }
    // A size of -2 is stored as 2, keeping the half extents non-negative.
    size_ = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    shapeChanged_();
}

ColliderShape BoxCollider::shape() const { return {ColliderShape::Kind::Box, center_, size_ * 0.5f}; }

}  // namespace eng
