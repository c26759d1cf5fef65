/*
 * Implements the float maths for angles, vectors, quaternions, matrices, colours, boxes and
 * planes. Angles passed in or returned are in degrees, with radians used internally. Matrices are
 * column-major and multiply column vectors, so in a product the right-hand factor acts first, as
 * it does for quaternions. Quaternions pass through a 3x3 rotation matrix to become Euler angles
 * or a Mat4, and lookRotation takes the reverse path. Several matrix builders write only some
 * cells and rely on a default Mat4 being the identity.
 */
#include "engine/math/Math.h"

#include <algorithm>

namespace eng {

namespace mathf {
// floor rounds towards minus infinity, so negatives wrap upwards: repeat(-30, 360) gives -30 + 360
// = 330. The clamp absorbs rounding just outside the range; length must be positive.
float repeat(float t, float length) {
    return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Shortest signed turn, above -180 and up to 180: from 350 to 10 the difference -340 wraps to 20.
// An exact half turn stays +180.
float deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}
// Steps towards current + d rather than target, so the path takes the short way round and may
// leave 0..360: 350 towards 10 by 15 gives 365. Once within reach it returns target as passed.
float moveTowardsAngle(float current, float target, float maxDelta) {
    float d = deltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    return moveTowards(current, current + d, maxDelta);
}
// Folds a sawtooth of period 2 * length into a triangle wave: with length 3, t = 4 gives 3 - |4 -
// 3| = 2.
float pingPong(float t, float length) {
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    // The cubic 3t² - 2t³ has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
}  // namespace mathf

float Vec2::angle(Vec2 from, Vec2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN, hence the clamp.
    return std::acos(mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}
float Vec2::signedAngle(Vec2 from, Vec2 to) {
    // The 2D cross product gives the turn direction: (1,0) to (0,1) yields s = 1, so +90. Parallel
    // and opposite vectors have s = 0 and count as positive.
    float s = from.x * to.y - from.y * to.x;
    return angle(from, to) * (s >= 0 ? 1.0f : -1.0f);
}

Vec3 Vec3::moveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
    Vec3 d = target - current;
    float dist = d.magnitude();
    // The zero test matters for a negative step, which moves away from the target and would
    // otherwise divide by zero when both points coincide.
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + d / dist * maxDistanceDelta;
}
float Vec3::angle(const Vec3& from, const Vec3& to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(mathf::clamp(dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}
// Dividing by the squared length lets n have any length. A near-zero n projects to the zero
// vector, so projectOnPlane then returns v unchanged.
Vec3 Vec3::project(const Vec3& v, const Vec3& n) {
    float sq = n.sqrMagnitude();
    if (sq < 1e-15f) return {};
    return n * (dot(v, n) / sq);
}
Vec3 Vec3::projectOnPlane(const Vec3& v, const Vec3& n) { return v - project(v, n); }
// n must have unit length: d = (1,-1,0) with n = (0,1,0) gives (1,1,0), while a longer n would
// overshoot.
Vec3 Vec3::reflect(const Vec3& d, const Vec3& n) { return d - n * (2.0f * dot(d, n)); }
// Compares squares so that the root is taken only when the vector has to be shortened.
Vec3 Vec3::clampMagnitude(const Vec3& v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

// Uses half the angle because a quaternion acts on a vector twice, once from each side.
Quat Quat::angleAxis(float degrees, const Vec3& axis) {
    Vec3 a = axis.normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

// eulerAngles reads the angles back assuming this exact order, so the two must change together.
Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // z first, then x, then y: q = qy * qx * qz.
    return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) * angleAxis(zDeg, Vec3::forward());
}

// Hamilton product; the result rotates by o first and then by this quaternion, so swapping
// operands changes the rotation.
Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * conjugate(q) into two cross products. This equals a pure rotation only for a
// unit quaternion, and no normalization happens here.
Vec3 Quat::operator*(const Vec3& v) const {
    Vec3 q{x, y, z};
    Vec3 t = Vec3::cross(q, v) * 2.0f;
    return v + t * w + Vec3::cross(q, t);
}

Quat Quat::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

namespace {
// Rotation matrix rows of a unit quaternion.
void toMatrix(const Quat& q, float r[3][3]) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r[0][0] = 1 - 2 * (yy + zz); r[0][1] = 2 * (xy - wz);     r[0][2] = 2 * (xz + wy);
    r[1][0] = 2 * (xy + wz);     r[1][1] = 1 - 2 * (xx + zz); r[1][2] = 2 * (yz - wx);
    r[2][0] = 2 * (xz - wy);     r[2][1] = 2 * (yz + wx);     r[2][2] = 1 - 2 * (xx + yy);
}

// Each branch divides by four times a component known to be large, which avoids dividing by nearly
// zero. A trace above 0 means |w| > 0.5. A half turn about x has diagonal 1, -1, -1 and trace -1,
// so the second branch runs with s = 4 and gives x = 1, w = 0.
Quat fromMatrix(const float r[3][3]) {
    float trace = r[0][0] + r[1][1] + r[2][2];
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q.w = 0.25f * s;
        q.x = (r[2][1] - r[1][2]) / s;
        q.y = (r[0][2] - r[2][0]) / s;
        q.z = (r[1][0] - r[0][1]) / s;
    } else if (r[0][0] > r[1][1] && r[0][0] > r[2][2]) {
        float s = std::sqrt(1.0f + r[0][0] - r[1][1] - r[2][2]) * 2;
        q.w = (r[2][1] - r[1][2]) / s;
        q.x = 0.25f * s;
        q.y = (r[0][1] + r[1][0]) / s;
        q.z = (r[0][2] + r[2][0]) / s;
    } else if (r[1][1] > r[2][2]) {
        float s = std::sqrt(1.0f + r[1][1] - r[0][0] - r[2][2]) * 2;
        q.w = (r[0][2] - r[2][0]) / s;
        q.x = (r[0][1] + r[1][0]) / s;
        q.y = 0.25f * s;
        q.z = (r[1][2] + r[2][1]) / s;
    } else {
        float s = std::sqrt(1.0f + r[2][2] - r[0][0] - r[1][1]) * 2;
        q.w = (r[1][0] - r[0][1]) / s;
        q.x = (r[0][2] + r[2][0]) / s;
        q.y = (r[1][2] + r[2][1]) / s;
        q.z = 0.25f * s;
    }
    return q.normalized();
}

float wrap360(float deg) {
    float v = std::fmod(deg, 360.0f);
    if (v < 0) v += 360.0f;
    // Snaps values just below a full turn to 0, so a rounding error such as -0.00001 does not show
    // up as 359.99999.
    if (v >= 360.0f - 1e-4f) v = 0.0f;
    return v;
}
}  // namespace

Vec3 Quat::eulerAngles() const {
    float r[3][3];
    toMatrix(normalized(), r);
    // For the y, x, z order used by euler, this cell equals -sin(x), which limits the extracted x
    // to -90..90 before wrapping.
    float sx = mathf::clamp(-r[1][2], -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    // Past about 89.7 degrees of pitch, y and z turn about nearly the same axis and the atan2
    // inputs above shrink towards zero. The other branch fixes z at 0 and gives the whole turn to
    // y: x = 90, y = 30, z = 10 reads back as 90, 20, 0.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(r[0][2], r[2][2]);
        ez = std::atan2(r[1][0], r[1][1]);
    } else {
        ey = std::atan2(-r[2][0], r[0][0]);
        ez = 0.0f;
    }
    return {wrap360(ex * kRad2Deg), wrap360(ey * kRad2Deg), wrap360(ez * kRad2Deg)};
}

Quat Quat::lookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = forward.normalized();
    // A normalized vector has squared length 1, so a value below 0.5 means forward had no usable
    // direction.
    if (f.sqrMagnitude() < 0.5f) return identity();
    Vec3 r = Vec3::cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // forward parallel to up: any perpendicular right axis will do
        r = Vec3::cross(std::fabs(f.y) < 0.9f ? Vec3::up() : Vec3::forward(), f);
    }
    r = r.normalized();
    // Recomputed from f and r, so the up passed in need not be perpendicular to forward; it just
    // picks the roll.
    Vec3 u = Vec3::cross(f, r);
    // The columns are the right, up and forward axes, so the result turns local +z onto forward.
    float m[3][3] = {{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}};
    return fromMatrix(m);
}

Quat Quat::fromToRotation(const Vec3& from, const Vec3& to) {
    Vec3 a = from.normalized(), b = to.normalized();
    float d = Vec3::dot(a, b);
    if (d > 0.999999f) return identity();
    // Opposite directions leave no cross product to use as an axis, so a half turn about some
    // perpendicular is taken. If a lies along x, the first attempt vanishes and up replaces right.
    if (d < -0.999999f) {
        Vec3 axis = Vec3::cross(Vec3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vec3::cross(Vec3::up(), a);
        return angleAxis(180.0f, axis);
    }
    Vec3 c = Vec3::cross(a, b);
    // (a x b, 1 + a.b) points along the half-angle quaternion, so normalizing replaces any
    // trigonometry. For x to y it is (0,0,1,1), a 90 degree turn about z.
    return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quat Quat::lerp(const Quat& a, const Quat& b, float t) {
    t = mathf::clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative takes the
    // shorter arc.
    float s = dot(a, b) < 0 ? -1.0f : 1.0f;
    Quat r{a.x + (b.x * s - a.x) * t, a.y + (b.y * s - a.y) * t, a.z + (b.z * s - a.z) * t,
           a.w + (b.w * s - a.w) * t};
    // The straight blend cuts inside the unit sphere, so its length must be restored.
    return r.normalized();
}

Quat Quat::slerp(const Quat& a, const Quat& b0, float t) {
    t = mathf::clamp01(t);
    Quat b = b0;
    float d = dot(a, b);
    if (d < 0) { d = -d; b = {-b.x, -b.y, -b.z, -b.w}; }
    // Near 1 the sine used as divisor approaches zero, while lerp gives almost the same result. b
    // is already flipped, so lerp keeps its sign.
    if (d > 0.9995f) return lerp(a, b, t);
    float theta = std::acos(mathf::clamp(d, -1.0f, 1.0f));
    float st = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / st, wb = std::sin(t * theta) / st;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

float Quat::angle(const Quat& a, const Quat& b) {
    float d = std::fmin(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat Quat::rotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta) {
    float a = angle(from, to);
    if (a == 0.0f) return to;
    // The step becomes a fraction of the arc: 30 of 90 degrees is t = 1/3. The cap at 1 prevents
    // overshoot.
    return slerp(from, to, std::fmin(1.0f, maxDegreesDelta / a));
}

Mat4 Mat4::translation(const Vec3& t) {
    Mat4 r;
    r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z;
    return r;
}
Mat4 Mat4::scale(const Vec3& s) {
    Mat4 r;
    r.m[0] = s.x; r.m[5] = s.y; r.m[10] = s.z;
    return r;
}
// Expects a unit quaternion, as trs does; neither normalizes, so another length would distort the
// matrix.
Mat4 Mat4::rotation(const Quat& q) {
    float r[3][3];
    toMatrix(q, r);
    Mat4 o;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) o.at(row, col) = r[row][col];
    return o;
}
// Same as translation * rotation * scale: scaling whole columns makes scale act in local space,
// before the rotation.
Mat4 Mat4::trs(const Vec3& t, const Quat& q, const Vec3& s) {
    float r[3][3];
    toMatrix(q, r);
    Mat4 o;
    for (int row = 0; row < 3; ++row) {
        o.at(row, 0) = r[row][0] * s.x;
        o.at(row, 1) = r[row][1] * s.y;
        o.at(row, 2) = r[row][2] * s.z;
    }
    o.at(0, 3) = t.x; o.at(1, 3) = t.y; o.at(2, 3) = t.z;
    return o;
}
// Depth n maps to -1 and f to +1 after the divide by w = z. With n = 1, f = 3 the cells are 2 and
// -3: z = 1 gives -1, z = 3 gives 3 / 3 = 1. n and f must differ, and aspect must not be 0.
Mat4 Mat4::perspective(float fovYDeg, float aspect, float n, float f) {
    float t = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
    Mat4 o;
    for (float& v : o.m) v = 0;
    o.at(0, 0) = t / aspect;
    o.at(1, 1) = t;
    o.at(2, 2) = (f + n) / (f - n);
    o.at(2, 3) = -2.0f * f * n / (f - n);
    o.at(3, 2) = 1.0f;  // left-handed view: depth grows along +z
    return o;
}
// Maps each range to -1..1, with near at -1 as in perspective. Opposite bounds must differ, since
// each difference is a divisor.
Mat4 Mat4::orthographic(float l, float r, float b, float t, float n, float f) {
    Mat4 o;
    o.at(0, 0) = 2.0f / (r - l);
    o.at(1, 1) = 2.0f / (t - b);
    o.at(2, 2) = 2.0f / (f - n);
    o.at(0, 3) = -(r + l) / (r - l);
    o.at(1, 3) = -(t + b) / (t - b);
    o.at(2, 3) = -(f + n) / (f - n);
    return o;
}
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
            r.at(row, col) = s;
        }
    return r;
}
Vec4 Mat4::operator*(const Vec4& v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
            at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}
Vec3 Mat4::multiplyPoint(const Vec3& p) const {
    Vec4 r = *this * Vec4(p, 1.0f);
    // A w near zero, of either sign, is replaced by a tiny positive one, giving very large
    // coordinates instead of a division by zero.
    float w = std::fabs(r.w) > 1e-12f ? r.w : 1e-12f;
    return {r.x / w, r.y / w, r.z / w};
}
// Skips the bottom row and the divide, so it suits affine matrices such as those from trs, not
// perspective ones.
Vec3 Mat4::multiplyPoint3x4(const Vec3& p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}
// Leaves out the translation column, since directions and offsets do not move with the origin.
Vec3 Mat4::multiplyVector(const Vec3& v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}
Mat4 Mat4::transposed() const {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.at(i, j) = at(j, i);
    return r;
}
// Builds the adjugate from 3x3 cofactors and divides by the determinant. The index pattern works
// for row or column storage alike, because transposing a matrix transposes its inverse.
Mat4 Mat4::inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A near-singular matrix returns the default Mat4 with no error signal. The limit is absolute:
    // a uniform scale of 1e-7 has determinant 1e-21 and falls under it.
    if (std::fabs(det) < 1e-20f) return r;
    float id = 1.0f / det;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * id;
    return r;
}

Color Color::lerp(const Color& a, const Color& b, float t) {
    t = mathf::clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Bounds::contains(const Vec3& p) const {
    Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}
// Boxes overlap when their ranges meet on all three axes; the comparisons are inclusive, so
// touching faces count.
bool Bounds::intersects(const Bounds& o) const {
    Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}
// Whatever the box already covered stays inside, so start from a real point when fitting a point
// set.
void Bounds::encapsulate(const Vec3& p) {
    Vec3 lo = Vec3::min(min(), p), hi = Vec3::max(max(), p);
    *this = fromMinMax(lo, hi);
}
Bounds Bounds::transformed(const Mat4& mt) const {
    Vec3 c = mt.multiplyPoint3x4(center);
    Vec3 e;
    for (int row = 0; row < 3; ++row)
        e[row] = std::fabs(mt.at(row, 0)) * extents.x + std::fabs(mt.at(row, 1)) * extents.y +
                 std::fabs(mt.at(row, 2)) * extents.z;
    return {c, e};
}

// Points on the plane satisfy dot(p, normal) + distance = 0. From (0,5,0) heading (0,-1,0) to the
// ground plane, enter = -5 / -1 = 5, measured in lengths of direction. A plane behind the origin
// returns false but still leaves a negative enter.
bool Plane::raycast(const Ray& ray, float& enter) const {
    float vdot = Vec3::dot(ray.direction, normal);
    float ndot = -Vec3::dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-12f) { enter = 0; return false; }
    enter = ndot / vdot;
    return enter > 0.0f;
}

}  // namespace eng
