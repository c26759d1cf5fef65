/*
 * Pins down the conventions of the math types: a left-handed frame with +z forward, angles in
 * degrees, Euler order, and the ranges that angles read back in. Further tests cover
 * interpolation, matrices, planes and bounds. The cases are small enough to work out by hand, and
 * expectVec compares vectors one component at a time with an absolute tolerance, so 359.99 does
 * not pass for 0 degrees.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

using namespace eng;

namespace {
void expectVec(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(MathConventions, RotationsAreLeftHanded) {
    struct Case {
        Vec3 euler, in, out;
    } cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // +y turns forward to the right
        {{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // +x pitches forward down
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // +z rolls right to up
        {{0, 180, 0}, {1, 0, 0}, {-1, 0, 0}},
    };
    for (const auto& c : cases) expectVec(Quat::euler(c.euler) * c.in, c.out);
}

TEST(MathConventions, EulerAppliesZThenXThenY) {
    Vec3 v{1, 0, 0};
    Quat composed = Quat::euler(30, 40, 50);
    // The innermost rotation acts first. Turning x by 50 degrees about z gives about (0.64, 0.77,
    // 0); without that step the turn about x would leave the vector unchanged and the order would
    // not show.
    Vec3 stepwise = Quat::angleAxis(40, Vec3::up()) * (Quat::angleAxis(30, Vec3::right()) * (Quat::angleAxis(50, Vec3::forward()) * v));
    expectVec(composed * v, stepwise);
}

TEST(MathConventions, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vec3 in, out;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 370, 0}, {0, 10, 0}},
        {{180, 180, -180}, {0, 0, 0}},  // the identity written the long way
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) expectVec(Quat::euler(c.in).eulerAngles(), c.out, 1e-2f);
    // Angles past the pole still describe the same rotation.
    Quat q = Quat::euler(100, 0, 0);
    // Compares rotated vectors, not angles, because a pitch of 100 can also be written as (80,
    // 180, 180).
    expectVec(Quat::euler(q.eulerAngles()) * Vec3{0.3f, 0.5f, 0.7f}, q * Vec3{0.3f, 0.5f, 0.7f});
}

TEST(MathConventions, LookRotationPointsForwardAndKeepsUp) {
    Quat q = Quat::lookRotation({1, 0, 0});
    expectVec(q * Vec3::forward(), {1, 0, 0});
    expectVec(q * Vec3::up(), {0, 1, 0});
    expectVec(q.eulerAngles(), {0, 90, 0}, 1e-2f);
    // Looking straight down is parallel to the world's up axis, so the test supplies another up
    // vector to fix the roll.
    Quat down = Quat::lookRotation({0, -1, 0}, {0, 0, 1});
    expectVec(down * Vec3::forward(), {0, -1, 0});
    expectVec(down * Vec3::up(), {0, 0, 1});
    // A zero direction leaves the identity, never NaN.
    Quat z = Quat::lookRotation({0, 0, 0});
    EXPECT_EQ(z, Quat::identity());
}

TEST(MathConventions, InterpolationsClampAndTakeTheShortWay) {
    Quat a = Quat::euler(0, 10, 0), b = Quat::euler(0, 350, 0);
    // The two headings are 20 degrees apart through 0, so halfway is 0; the long way round would
    // give 180.
    expectVec(Quat::slerp(a, b, 0.5f).eulerAngles(), {0, 0, 0}, 1e-2f);
    expectVec(Quat::lerp(a, b, 0.5f).eulerAngles(), {0, 0, 0}, 1e-2f);
    // A factor of 2 is clamped to 1 and ends exactly at b instead of overshooting.
    expectVec(Quat::slerp(a, b, 2.0f).eulerAngles(), {0, 350, 0}, 1e-2f);
    expectVec(Vec3::lerp({0, 0, 0}, {10, 0, 0}, 1.5f), {10, 0, 0});
    expectVec(Vec3::lerp({0, 0, 0}, {10, 0, 0}, -1.0f), {0, 0, 0});
    expectVec(Vec3::moveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // A step of 3 is longer than the distance of 1, so the move stops at the target.
    expectVec(Vec3::moveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
    EXPECT_FLOAT_EQ(mathf::moveTowards(5, 0, 2), 3);
    EXPECT_NEAR(Vec3::angle({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Quat::angle(Quat::identity(), Quat::euler(0, 90, 0)), 90.0f, 1e-3f);
    // The difference is signed and wraps at 360: from 350 to 10 is +20, not -340.
    EXPECT_NEAR(mathf::deltaAngle(350, 10), 20.0f, 1e-4f);
}

TEST(MathConventions, CrossProductFollowsTheLeftHandedFrame) {
    expectVec(Vec3::cross(Vec3::right(), Vec3::up()), Vec3::forward());
    expectVec(Vec3::cross(Vec3::up(), Vec3::forward()), Vec3::right());
}

TEST(MathMatrices, TrsInverseAndProjection) {
    Mat4 m = Mat4::trs({1, 2, 3}, Quat::euler(0, 90, 0), {2, 2, 2});
    // Scale, then rotate, then translate: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (3, 2,
    // 3).
    expectVec(m.multiplyPoint3x4({0, 0, 1}), {3, 2, 3});
    expectVec(m.inverse().multiplyPoint3x4({3, 2, 3}), {0, 0, 1});
    // A point on the near plane maps to NDC z = -1, on the far plane to +1.
    Mat4 p = Mat4::perspective(60, 16.0f / 9.0f, 0.3f, 100.0f);
    // multiplyPoint divides by w, which the perspective needs; multiplyPoint3x4 above is for
    // affine matrices.
    EXPECT_NEAR(p.multiplyPoint({0, 0, 0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.multiplyPoint({0, 0, 100.0f}).z, 1.0f, 1e-3f);
    // The top edge of the view at distance d is d * tan(30 deg).
    EXPECT_NEAR(p.multiplyPoint({0, std::tan(30 * kDeg2Rad) * 5, 5}).y, 1.0f, 1e-4f);
}

TEST(MathGeometry, PlaneRaycastAndBounds) {
    Plane ground = Plane::fromNormalPoint({0, 1, 0}, {0, 1.156f, 0});
    float d = 0;
    ASSERT_TRUE(ground.raycast({{0, 3, 0}, {0, -1, 0}}, d));
    // The direction has unit length, so d is the distance from height 3 down to the plane, 1.844.
    EXPECT_NEAR(d, 3 - 1.156f, 1e-5f);
    // A ray parallel to the plane never meets it and reports no hit.
    EXPECT_FALSE(ground.raycast({{0, 3, 0}, {1, 0, 0}}, d));
    Bounds b = Bounds{{0, 0, 0}, {1, 1, 1}}.transformed(Mat4::trs({5, 0, 0}, Quat::euler(0, 45, 0), {1, 1, 1}));
    // The box around a cube turned by 45 degrees has half-width cos 45 + sin 45 = 1.414, so it
    // spans about 3.59 to 6.41 in x and leaves out the origin.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-4f);
    EXPECT_TRUE(b.contains({5, 0, 0}));
    EXPECT_FALSE(b.contains({0, 0, 0}));
}
