/*
 * Keeps a tree of transforms that store local position, rotation and scale, and derives world
 * values by walking up the parents on each call, with nothing cached. World setters convert
 * through the parent and write the local fields. A transform without a parent is listed through
 * its owner in the scene's roots_, otherwise in its parent's children_, and setParent keeps those
 * lists and parent_ in step. Its place in that list is the sibling index.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Vec3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().multiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().multiplyPoint3x4(p) : p;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quat& q) {
    // Since world = parent * local, local = inverse(parent) * world. Normalizing stops rounding
    // error from building up over repeated turns.
    localRotation_ = (parent_ ? Quat::inverse(parent_->rotation()) * q : q).normalized();
}

// Multiplies scales axis by axis and ignores rotation, so under a rotated parent with unequal axes
// it is an approximation.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vec3::scale(s, p->localScale_);
    return s;
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::translate(const Vec3& delta, Space space) {
    if (space == Space::World) setPosition(position() + delta);
    else setPosition(position() + transformDirection(delta));
}

void Transform::rotate(const Vec3& eulerDeg, Space space) {
    Quat r = Quat::euler(eulerDeg);
    if (space == Space::Self) localRotation_ = (localRotation_ * r).normalized();
    else setRotation(r * rotation());
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    Quat q = Quat::angleAxis(degrees, axis);
    // Swings the offset from the point: with point (1,0,0) and position (3,0,0), a half turn about
    // y gives (-1,0,0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& up) {
    Vec3 d = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quat::lookRotation(d, up));
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values must be read before parent_ changes, because they are computed through the old
    // parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    Scene& scene = owner_->scene();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        auto& roots = scene.roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), owner_), roots.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    else scene.roots_.push_back(owner_);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        // Divides out the parent's scale: world 6 under parent 2 gives local 3. A zero parent axis
        // cannot be divided out, so the world value is stored.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
    }
    owner_->propagateActive(parent_ ? parent_->owner_->activeInHierarchy() : true);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// Follows names separated by slashes, one level of children at a time, taking the first of equal
// names. An empty path or an unmatched segment gives null.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_->name() == seg) { next = c; break; }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

int Transform::siblingIndex() const {
    if (!parent_) {
        const auto& roots = owner_->scene().roots_;
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == owner_) return static_cast<int>(i);
        return 0;
    }
    const auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i] == this) return static_cast<int>(i);
    return 0;
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) {
        auto& roots = owner_->scene().roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), owner_), roots.end());
        // The index counts after removal: moving A to 1 in [A, B, C] gives [B, A, C]. Negative or
        // too large indices go to the end.
        size_t at = index < 0 || static_cast<size_t>(index) > roots.size() ? roots.size() : static_cast<size_t>(index);
        roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(at), owner_);
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    size_t at = index < 0 || static_cast<size_t>(index) > sib.size() ? sib.size() : static_cast<size_t>(index);
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(at), this);
}

// A transform counts as a child of itself.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace eng
