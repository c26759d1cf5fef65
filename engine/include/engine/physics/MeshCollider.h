#pragma once
#include <string>

#include "engine/physics/Collider.h"

namespace eng {

/// Flat surface: a rectangle in the object's local x/z plane (normal +y), centred on `center`,
/// like a plane mesh. Zero thickness; fast bodies with continuous collision detection do not
/// pass through it. The mesh path is kept for the renderer and tools only.
class MeshCollider : public Collider {
public:
    /// Local centre, metres. Default (0,0,0).
    const Vec3& center() const { return center_; }
    void setCenter(const Vec3& c);
    /// Full size on local x and z, metres. Default 10 x 10 (a standard plane mesh).
    const Vec2& size() const { return size_; }
    void setSize(const Vec2& s);
    const std::string& mesh() const { return mesh_; }
    void setMesh(std::string path) { mesh_ = std::move(path); }

    ColliderShape shape() const override;

private:
    Vec3 center_;
    Vec2 size_{10, 10};
    std::string mesh_ = "Meshes/Plane";
};

}  // namespace eng
