#pragma once
#include "engine/physics/Collider.h"

namespace eng {

/// Box in the object's local frame, scaled by the object's lossy scale.
class BoxCollider : public Collider {
public:
    /// Local centre, metres. Default (0,0,0).
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& c);
    /// Full local size, metres. Default (1,1,1). Negative components are made positive.
    const Vec3& size() const { return size_; }
    void setSize(const Vec3& s);

    ColliderShape shape() const override;

private:
    Vec3 center_;
    Vec3 size_{1, 1, 1};
};

}  // namespace eng
