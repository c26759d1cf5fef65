#pragma once
/// Position, rotation and scale of a game object, with its place in the hierarchy.
/// World values are computed from the parents on demand.
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    /// World Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vec3& deg) { setRotation(Quat::euler(deg)); }

    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) { localPosition_ = p; }
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q) { localRotation_ = q.normalized(); }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vec3& deg) { localRotation_ = Quat::euler(deg); }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) { localScale_ = s; }
    /// Product of the scales up the hierarchy (ignores skew).
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    void translate(const Vec3& delta, Space space = Space::Self);
    void rotate(const Vec3& eulerDeg, Space space = Space::Self);
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    /// Turns +z towards `target`.
    void lookAt(const Vec3& target, const Vec3& up = Vec3::up());
    void lookAt(const Transform& target, const Vec3& up = Vec3::up()) { lookAt(target.position(), up); }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vec3 transformPoint(const Vec3& p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
    Vec3 inverseTransformPoint(const Vec3& p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }
    Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(const Vec3& d) const { return Quat::inverse(rotation()) * d; }

    Transform* parent() const { return parent_; }
    /// Re-parents; with `worldPositionStays` the world pose is kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const { return children_[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    /// Child by name or by a relative path "A/B/C" (inactive children too).
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(-1); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    bool isChildOf(const Transform& other) const;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace eng
