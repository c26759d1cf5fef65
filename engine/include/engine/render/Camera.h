#pragma once
/// A view into the scene. Screen positions are pixels from the bottom-left corner of the
/// window (`Screen::width()` x `Screen::height()`); viewport positions are 0..1 the same way.
/// The camera looks along its object's +z (left-handed view space); the renderer converts the
/// matrices to OpenGL's conventions.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class Camera : public Component {
public:
    ~Camera() override;

    /// Vertical field of view, degrees, in (0, 180). Default 60.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    /// Metres. Defaults 0.3 and 1000.
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float metres);
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float metres);
    /// Layers drawn and considered for visibility. Default all.
    uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(uint32_t mask) { cullingMask_ = mask; }
    /// Draw order among cameras: lower first. Default 0.
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    /// Default dark blue-grey.
    const Color& backgroundColor() const { return clearColor_; }
    void setBackgroundColor(const Color& c) { clearColor_ = c; }
    const Color& clearColor() const { return clearColor_; }
    void setClearColor(const Color& c) { clearColor_ = c; }

    /// Width / height of the screen.
    float aspect() const;
    /// Pixel size the camera renders to (the screen).
    int pixelWidth() const;
    int pixelHeight() const;

    /// World to view space: left-handed, +z along the camera's forward, x right, y up.
    Mat4 worldToCameraMatrix() const;
    Mat4 cameraToWorldMatrix() const;
    /// View space to OpenGL clip space.
    Mat4 projectionMatrix() const;
    /// projection * view.
    Mat4 viewProjectionMatrix() const;

    /// Ray from the near plane through a screen point (pixels, z ignored); direction unit.
    Ray screenPointToRay(const Vec3& screenPixels) const;
    /// Ray through a viewport point (0..1, z ignored).
    Ray viewportPointToRay(const Vec3& viewport) const;
    /// x, y: pixels from the bottom-left; z: depth along the view in metres (negative behind).
    Vec3 worldToScreenPoint(const Vec3& world) const;
    /// x, y: 0..1 inside the view; z: depth along the view in metres.
    Vec3 worldToViewportPoint(const Vec3& world) const;
    /// Inverse of worldToScreenPoint: z is the depth along the view, metres.
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    Vec3 viewportToWorldPoint(const Vec3& viewport) const;
    Vec3 screenToViewportPoint(const Vec3& screen) const;
    Vec3 viewportToScreenPoint(const Vec3& viewport) const;

    /// Six planes (left, right, bottom, top, near, far), normals pointing inwards.
    void frustumPlanes(Plane out[6]) const;
    /// Whether the box touches the view frustum.
    bool isVisible(const Bounds& bounds) const;
    static bool testPlanesAABB(const Plane planes[6], const Bounds& bounds);

    /// First enabled camera (enable order) whose object is active and tagged "MainCamera".
    static Camera* main();
    /// Every enabled camera on an active object, in enable order.
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

protected:
    void onWorldEnable_() override;
    void onWorldDisable_() override;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    uint32_t cullingMask_ = 0xffffffffu;
    float depth_ = 0.0f;
    Color clearColor_{0.19f, 0.30f, 0.47f, 1.0f};
};

/// Shorthand of `Camera::main()`.
inline Camera* mainCamera() { return Camera::main(); }

}  // namespace eng
