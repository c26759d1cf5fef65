/*
 * Converts between world, viewport and pixel coordinates for a perspective camera, and tests boxes
 * against its view. Viewport x and y run from 0 to 1 across the screen and z is the depth along
 * the camera's forward axis. Matrices, rays and planes are worked out from the current transform,
 * lens and screen size on each call, so nothing has to be refreshed. Enabled cameras sit in one
 * shared list, which main() searches and the visibility pass walks.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/VisibilitySystem.h"

namespace eng {

namespace {
std::vector<Camera*>& cameraList() {
    // A local static is built on first use, so the list is ready whatever order other static
    // objects start in.
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

Camera::~Camera() {
    auto& list = cameraList();
    // Harmless if onWorldDisable_() already took the camera out: nothing matches and nothing is
    // erased.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Camera::setFieldOfView(float degrees) {
    // At 180 degrees the half angle is 90, where the tangent used by the projections has no finite
    // value.
    if (!std::isfinite(degrees) || degrees <= 0.0f || degrees >= 180.0f) {
        Log::error("Camera ", name(), ": field of view ", degrees, " refused (0 < fov < 180)");
        return;
    }
    fieldOfView_ = degrees;
}

void Camera::setNearClipPlane(float metres) {
    // Each plane is checked against the other's current value, so order matters: to go from 1..100
    // to 200..500, set the far plane first.
    if (!std::isfinite(metres) || metres <= 0.0f || metres >= far_) {
        Log::error("Camera ", name(), ": near plane ", metres, " refused (0 < near < far)");
        return;
    }
    near_ = metres;
}

void Camera::setFarClipPlane(float metres) {
    if (!std::isfinite(metres) || metres <= near_) {
        Log::error("Camera ", name(), ": far plane ", metres, " refused (far > near)");
        return;
    }
    far_ = metres;
}

// At least 1, so a zero-sized window cannot cause a division by zero in aspect() or
// screenToViewportPoint().
int Camera::pixelWidth() const { return std::max(1, Screen::width()); }
int Camera::pixelHeight() const { return std::max(1, Screen::height()); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Undoes the pose in reverse: first move the camera to the origin, then turn. Scale is left
    // out here and set to one in cameraToWorldMatrix(), so the two stay inverses on a scaled
    // object.
    return Mat4::rotation(Quat::inverse(t.rotation())) * Mat4::translation(-t.position());
}

Mat4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    return Mat4::trs(t.position(), t.rotation(), Vec3::one());
}

Mat4 Camera::projectionMatrix() const { return Mat4::perspective(fieldOfView_, aspect(), near_, far_); }
Mat4 Camera::viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

Ray Camera::viewportPointToRay(const Vec3& viewport) const {
    const float tanHalf = std::tan(fieldOfView_ * kDeg2Rad * 0.5f);
    // The direction at depth 1, so multiplying by near_ lands exactly on the near plane, where the
    // ray starts. With a 90 degree view and aspect 1, viewport (1, 0.5) gives (1, 0, 1). The
    // viewport's z is not used.
    Vec3 dirView{(viewport.x * 2.0f - 1.0f) * tanHalf * aspect(), (viewport.y * 2.0f - 1.0f) * tanHalf, 1.0f};
    const Transform& t = transform();
    Quat rot = t.rotation();
    Vec3 origin = t.position() + rot * (dirView * near_);
    return {origin, (rot * dirView).normalized()};
}

Ray Camera::screenPointToRay(const Vec3& screenPixels) const {
    return viewportPointToRay(screenToViewportPoint(screenPixels));
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    Vec3 v = worldToCameraMatrix().multiplyPoint3x4(world);
    const float tanHalf = std::tan(fieldOfView_ * kDeg2Rad * 0.5f);
    // Points on the camera plane have no projection; keep the result finite.
    float z = std::fabs(v.z) < 1e-6f ? (v.z < 0 ? -1e-6f : 1e-6f) : v.z;
    float ndcX = v.x / (z * tanHalf * aspect());
    float ndcY = v.y / (z * tanHalf);
    // Returns the true depth, not the adjusted one. Behind the camera it is negative and x and y
    // come out mirrored, so check z before using them.
    return {(ndcX + 1.0f) * 0.5f, (ndcY + 1.0f) * 0.5f, v.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vec3 Camera::viewportToWorldPoint(const Vec3& viewport) const {
    const float tanHalf = std::tan(fieldOfView_ * kDeg2Rad * 0.5f);
    float z = viewport.z;
    // Reverses worldToViewportPoint(): the offset grows with depth. With a 90 degree view and
    // aspect 1, (1, 0.5, 10) becomes (10, 0, 10) in camera space. At z = 0 every x and y gives the
    // camera's position.
    Vec3 v{(viewport.x * 2.0f - 1.0f) * tanHalf * aspect() * z, (viewport.y * 2.0f - 1.0f) * tanHalf * z, z};
    return cameraToWorldMatrix().multiplyPoint3x4(v);
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Vec3 Camera::screenToViewportPoint(const Vec3& s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vec3 Camera::viewportToScreenPoint(const Vec3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

// Adds and subtracts matrix rows to express -w <= x, y, z <= w as planes, in the order x, y, z
// with the lower bound first. Normals point into the view, which testPlanesAABB() depends on.
void Camera::frustumPlanes(Plane out[6]) const {
    Mat4 m = viewProjectionMatrix();
    auto row = [&](int r) { return Vec4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto make = [](const Vec4& a, const Vec4& b, float s) {
        Vec3 n{a.x + s * b.x, a.y + s * b.y, a.z + s * b.z};
        float d = a.w + s * b.w;
        float len = n.magnitude();
        // Scaled to unit normals so distances are in world units; a zero normal is left as it is
        // to avoid dividing by zero.
        return len > 0 ? Plane{n / len, d / len} : Plane{n, d};
    };
    out[0] = make(r3, r0, 1.0f);
    out[1] = make(r3, r0, -1.0f);
    out[2] = make(r3, r1, 1.0f);
    out[3] = make(r3, r1, -1.0f);
    out[4] = make(r3, r2, 1.0f);
    out[5] = make(r3, r2, -1.0f);
}

bool Camera::testPlanesAABB(const Plane planes[6], const Bounds& b) {
    for (int i = 0; i < 6; ++i) {
        const Plane& p = planes[i];
        // How far the box reaches along the normal. For normal (1, 0, 0), distance 5, centre x =
        // -7 and extent 1, the sum is -7 + 5 + 1 = -1, so the box is fully outside. A box beyond a
        // corner of the view may still pass.
        float r = std::fabs(p.normal.x) * b.extents.x + std::fabs(p.normal.y) * b.extents.y +
                  std::fabs(p.normal.z) * b.extents.z;
        if (Vec3::dot(p.normal, b.center) + p.distance + r < 0.0f) return false;
    }
    return true;
}

bool Camera::isVisible(const Bounds& bounds) const {
    Plane planes[6];
    frustumPlanes(planes);
    return testPlanesAABB(planes, bounds);
}

// With several tagged cameras, the one enabled earliest wins. Null if none is enabled.
Camera* Camera::main() {
    for (Camera* c : cameraList())
        if (c->gameObject().compareTag("MainCamera")) return c;
    return nullptr;
}

// This is the live list: enabling or disabling a camera while walking it invalidates iterators.
const std::vector<Camera*>& Camera::allCameras() { return cameraList(); }

void Camera::onWorldEnable_() {
    cameraList().push_back(this);
    // A camera makes visibility meaningful: make sure the pass runs.
    if (Engine::exists()) Engine::get().module<VisibilitySystem>();
}

void Camera::onWorldDisable_() {
    auto& list = cameraList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace eng
