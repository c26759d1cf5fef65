#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// Sphere in the object's local frame; the radius is scaled by the largest scale component.
class SphereCollider : public Collider {
public:
    /// Local centre, metres. Default (0,0,0).
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& c);
    /// Metres. Default 0.5. Non-positive or non-finite values are refused (logged).
    float radius() const { return radius_; }
    void setRadius(float r);

    ColliderShape shape() const override;

private:
    Vec3 center_;
    float radius_ = 0.5f;
};

}  // namespace eng
