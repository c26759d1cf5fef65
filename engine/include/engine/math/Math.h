#pragma once
/// Engine math: vectors, quaternions, matrices and colours.
///
/// Conventions (left-handed world, as the game's constants assume):
/// - x right, y up, z forward; a positive rotation about y turns +z towards +x.
/// - Euler angles are degrees applied about z, then x, then y: `Quat::euler(x, y, z)`.
///   Reading angles back (`Quat::eulerAngles`) gives values in [0, 360).
/// - The renderer converts to OpenGL clip space in its view/projection matrices only.
#include <cmath>
#include <cstdint>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
constexpr float kEpsilon = 1e-6f;

namespace mathf {
inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
/// Clamped linear interpolation.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Moves `current` towards `target` by at most `maxDelta`.
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
/// Interpolation of angles in degrees along the shortest way.
float lerpAngle(float a, float b, float t);
/// Shortest difference between two angles in degrees, in [-180, 180].
float deltaAngle(float current, float target);
float moveTowardsAngle(float current, float target, float maxDelta);
/// Wraps `t` into [0, length).
float repeat(float t, float length);
float pingPong(float t, float length);
float smoothStep(float from, float to, float t);
inline float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline bool approximately(float a, float b) {
    float m = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) < std::fmax(1e-6f * m, 1e-6f);
}
}  // namespace mathf

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    float sqrMagnitude() const { return x * x + y * y; }
    Vec2 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vec2{}; }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { t = mathf::clamp01(t); return a + (b - a) * t; }
    /// Unsigned angle in degrees.
    static float angle(Vec2 from, Vec2 to);
    /// Signed angle in degrees, positive counter-clockwise.
    static float signedAngle(Vec2 from, Vec2 to);
};
inline Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vec3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector, or zero for a (near) zero vector.
    Vec3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vec3{}; }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 down() { return {0, -1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 left() { return {-1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 back() { return {0, 0, -1}; }

    static float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    /// Cross product in the left-handed frame: cross(right, up) = forward.
    static Vec3 cross(const Vec3& a, const Vec3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(const Vec3& a, const Vec3& b) { return (a - b).magnitude(); }
    static Vec3 scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Clamped linear interpolation.
    static Vec3 lerp(const Vec3& a, const Vec3& b, float t) { t = mathf::clamp01(t); return a + (b - a) * t; }
    static Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
    static Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
    /// Unsigned angle in degrees between two directions.
    static float angle(const Vec3& from, const Vec3& to);
    static Vec3 project(const Vec3& v, const Vec3& onNormal);
    static Vec3 projectOnPlane(const Vec3& v, const Vec3& planeNormal);
    static Vec3 reflect(const Vec3& dir, const Vec3& normal);
    static Vec3 clampMagnitude(const Vec3& v, float maxLength);
    static Vec3 min(const Vec3& a, const Vec3& b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vec3 max(const Vec3& a, const Vec3& b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
};
inline Vec3 operator*(float s, const Vec3& v) { return v * s; }

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vec4(const Vec3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vec3 xyz() const { return {x, y, z}; }
    constexpr bool operator==(const Vec4&) const = default;
};

/// Unit quaternion rotation (x, y, z, w).
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    /// Rotation of `degrees` about `axis` (left-handed: positive about y turns +z to +x).
    static Quat angleAxis(float degrees, const Vec3& axis);
    /// Euler angles in degrees, applied about z, then x, then y.
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(const Vec3& deg) { return euler(deg.x, deg.y, deg.z); }
    /// Rotation whose +z axis points along `forward` and +y as close to `up` as possible.
    static Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3::up());
    static Quat fromToRotation(const Vec3& from, const Vec3& to);
    /// Normalised lerp along the shortest path; t clamped to [0, 1].
    static Quat lerp(const Quat& a, const Quat& b, float t);
    /// Spherical interpolation along the shortest path; t clamped to [0, 1].
    static Quat slerp(const Quat& a, const Quat& b, float t);
    static Quat rotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);
    static float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    /// Angle in degrees between two rotations.
    static float angle(const Quat& a, const Quat& b);
    static Quat inverse(const Quat& q) { return {-q.x, -q.y, -q.z, q.w}; }

    /// Euler angles in degrees (z, x, y order), each in [0, 360).
    Vec3 eulerAngles() const;
    Quat normalized() const;
    Quat operator*(const Quat& o) const;
    Vec3 operator*(const Vec3& v) const;
    bool operator==(const Quat& o) const = default;
};

/// Column-major 4x4 matrix; m[col * 4 + row].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 identity() { return {}; }
    static Mat4 translation(const Vec3& t);
    static Mat4 scale(const Vec3& s);
    static Mat4 rotation(const Quat& q);
    /// Translation * rotation * scale.
    static Mat4 trs(const Vec3& t, const Quat& r, const Vec3& s);
    /// Perspective projection of a left-handed view (looking along +z) to OpenGL clip space.
    static Mat4 perspective(float fovYDeg, float aspect, float nearZ, float farZ);
    /// Orthographic projection of a left-handed view to OpenGL clip space.
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec4 operator*(const Vec4& v) const;
    Vec3 multiplyPoint(const Vec3& p) const;  ///< with perspective divide
    Vec3 multiplyPoint3x4(const Vec3& p) const;
    Vec3 multiplyVector(const Vec3& v) const;
    Mat4 inverse() const;
    Mat4 transposed() const;
};

/// Linear RGBA colour, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    /// 8-bit components.
    static constexpr Color rgb8(int r, int g, int b, int a = 255) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    static Color lerp(const Color& a, const Color& b, float t);
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

/// Axis-aligned box.
struct Bounds {
    Vec3 center, extents;  ///< extents are half sizes
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    static Bounds fromMinMax(const Vec3& lo, const Vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    bool contains(const Vec3& p) const;
    bool intersects(const Bounds& o) const;
    void encapsulate(const Vec3& p);
    /// World bounds of this local box transformed by `m`.
    Bounds transformed(const Mat4& m) const;
};

struct Ray {
    Vec3 origin, direction;  ///< direction is unit length
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

/// Plane through the points x with dot(normal, x) + distance = 0.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;
    static Plane fromNormalPoint(const Vec3& n, const Vec3& p) { Vec3 u = n.normalized(); return {u, -Vec3::dot(u, p)}; }
    /// Distance along the ray to the plane; false when parallel or behind the origin.
    bool raycast(const Ray& ray, float& enter) const;
    float getDistanceToPoint(const Vec3& p) const { return Vec3::dot(normal, p) + distance; }
};

}  // namespace eng
