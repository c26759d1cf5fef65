// The two launch forms: the angled arc leaves at its angle and crosses the aim point, the flat
// throw drops onto it, and every case without a solution says so instead of giving a
// non-finite velocity.
#include <gtest/gtest.h>

#include <cmath>

#include "ShotTestScene.h"
#include "game/core/ShotSolver.h"

using eng::Vec3;
using shots_test::crossingAbove;
using shots_test::elevationDegrees;

namespace {

// Gravity is handed to the solver as an argument, so these tests need no engine or scene. Negative
// means downwards; the cases without a solution show that zero or positive gravity is refused.
constexpr float kG = -9.81f;

struct AngledCase {
    const char* what;
    Vec3 ball, aim;
    float degrees;
};
// GoogleTest finds this overload through the type's namespace and prints the case name in place of
// raw bytes, so it has to stay in the same namespace as AngledCase.
void PrintTo(const AngledCase& c, std::ostream* os) { *os << c.what; }

class AngledLaunch : public ::testing::TestWithParam<AngledCase> {};

// The solver's velocity is checked independently: crossingAbove flies the ball for the time its
// horizontal speed needs to cover the distance, and the point reached must be the aim.
TEST_P(AngledLaunch, LeavesAtItsAngleAndCrossesTheAimPoint) {
    const AngledCase& c = GetParam();
    auto launch = ShotSolver::angled(c.ball, c.aim, kG, ShotSolver::tanOfDegrees(c.degrees));
    // ASSERT stops the test here, because the lines below dereference the optional.
    ASSERT_TRUE(launch.has_value()) << c.what;
    EXPECT_TRUE(launch->velocity.isFinite());
    EXPECT_NEAR(elevationDegrees(launch->velocity), c.degrees, 1e-3f) << c.what;
    const Vec3 at = crossingAbove(c.ball, launch->velocity, kG, c.aim);
    EXPECT_NEAR(at.x, c.aim.x, 1e-3f) << c.what;
    EXPECT_NEAR(at.y, c.aim.y, 1e-3f) << c.what;
    EXPECT_NEAR(at.z, c.aim.z, 1e-3f) << c.what;
    // The ball faces the aim point brought to its own height.
    const Vec3 facing = launch->rotation * Vec3::forward();
    const Vec3 level = Vec3{c.aim.x - c.ball.x, 0, c.aim.z - c.ball.z}.normalized();
    // Both vectors have length one, so a dot product of 1 means the same direction. The tolerance
    // of 1e-4 still allows a deviation of about 0.8 degrees.
    EXPECT_NEAR(Vec3::dot(facing, level), 1.0f, 1e-4f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Shots, AngledLaunch,
    ::testing::Values(AngledCase{"player's return, aim below", {0.2f, 1.05f, -1.8f}, {0.4f, 0.9f, 1.0f}, 11.5f},
                      AngledCase{"opponent's return, aim below", {-0.1f, 1.1f, 1.6f}, {0.6f, 0.926f, -1.2f}, 14.0f},
                      AngledCase{"aim level with the ball", {0, 0.9f, -1.2f}, {0.3f, 0.9f, 1.0f}, 20.0f},
                      AngledCase{"aim above the ball, steep", {0, 0.8f, -1.5f}, {-0.5f, 0.928f, 0.74f}, 30.0f},
                      AngledCase{"serve behind the end", {0.0f, 1.2f, 1.6f}, {0.1f, 0.5f, -3.8f}, 25.0f},
                      AngledCase{"flat angle, aim below", {0, 1.2f, -1.6f}, {0, 0.9f, 0.9f}, 0.0f},
                      AngledCase{"downward angle", {0, 1.4f, -1.2f}, {0.2f, 0.9f, 0.8f}, -5.0f}));

// On a level arc the ball is back at its own height after T = 2vt/g, and d = vT gives v = sqrt(g d
// / (2t)). For d = 2.2 and 20°, t is about 0.364, so v is about 5.45 and the upward speed about
// 1.98.
TEST(AngledLaunchSpeed, LevelAimGivesTheClosedForm) {
    const float d = 2.2f, theta = 20.0f;
    auto launch = ShotSolver::angled({0, 0.9f, -1.1f}, {0, 0.9f, -1.1f + d}, kG, ShotSolver::tanOfDegrees(theta));
    ASSERT_TRUE(launch.has_value());
    const float t = ShotSolver::tanOfDegrees(theta);
    const float v = std::sqrt(-kG * d / (2.0f * t));
    const Vec3 w = launch->velocity;
    EXPECT_NEAR(std::sqrt(w.x * w.x + w.z * w.z), v, 1e-4f);
    EXPECT_NEAR(w.y, v * t, 1e-4f);
}

// The tolerance is close to the spacing of floats at this size (about 6e-8 near 0.6), so the
// constants must be the tangents to full float precision.
TEST(AngledLaunchSpeed, FixedServeTangentsMatchTheirAngles) {
    EXPECT_NEAR(ShotSolver::kTan25, std::tan(25.0 * M_PI / 180.0), 1e-7);
    EXPECT_NEAR(ShotSolver::kTan30, std::tan(30.0 * M_PI / 180.0), 1e-7);
    EXPECT_NEAR(ShotSolver::kTan35, std::tan(35.0 * M_PI / 180.0), 1e-7);
}

struct NoSolutionCase {
    const char* what;
    Vec3 ball, aim;
    // The tangent is given directly instead of an angle, so a case can pass INFINITY for a
    // vertical launch.
    float tanTheta, gravityY;
};
void PrintTo(const NoSolutionCase& c, std::ostream* os) { *os << c.what; }

class AngledNoSolution : public ::testing::TestWithParam<NoSolutionCase> {};

TEST_P(AngledNoSolution, GivesNothing) {
    const NoSolutionCase& c = GetParam();
    // The solver takes gravity before the tangent, the reverse of the field order in
    // NoSolutionCase.
    EXPECT_FALSE(ShotSolver::angled(c.ball, c.aim, c.gravityY, c.tanTheta).has_value()) << c.what;
}

// Crossing the aim needs v² = g d² / (2 (d t - h)), so d t - h must be positive. On the launch
// line it is 1 x 1 - 1 = 0, and above it 0.05 - 0.1 = -0.05: the speed would be infinite or the
// root of a negative number.
INSTANTIATE_TEST_SUITE_P(
    Shots, AngledNoSolution,
    ::testing::Values(
        NoSolutionCase{"aim straight above (d = 0)", {0, 0.9f, 0.5f}, {0, 1.2f, 0.5f}, 0.2f, kG},
        NoSolutionCase{"aim straight below (d = 0)", {0, 1.2f, 0.5f}, {0, 0.9f, 0.5f}, 0.2f, kG},
        NoSolutionCase{"same point", {0.1f, 1, 1}, {0.1f, 1, 1}, 0.3f, kG},
        NoSolutionCase{"aim on the launch line (h = d t)", {0, 0.9f, 0}, {0, 1.9f, 1.0f}, 1.0f, kG},
        NoSolutionCase{"aim above the launch line", {0, 0.9f, 0}, {0, 1.0f, 1.0f}, 0.05f, kG},
        NoSolutionCase{"zero angle, level aim", {0, 0.9f, -1}, {0, 0.9f, 1}, 0.0f, kG},
        NoSolutionCase{"zero angle, aim above", {0, 0.9f, -1}, {0, 0.95f, 1}, 0.0f, kG},
        NoSolutionCase{"no gravity", {0, 1.1f, -1}, {0, 0.9f, 1}, 0.2f, 0.0f},
        NoSolutionCase{"gravity pulling up", {0, 1.1f, -1}, {0, 0.9f, 1}, 0.2f, 9.81f},
        NoSolutionCase{"vertical angle", {0, 1.1f, -1}, {0, 0.9f, 1}, INFINITY, kG},
        NoSolutionCase{"non-finite aim", {0, 1.1f, -1}, {NAN, 0.9f, 1}, 0.2f, kG}));

// The drop of 0.43 takes about 0.296 s, and the horizontal distance of 3.04 then calls for a speed
// of about 10.3.
TEST(FlatLaunch, DropsOntoTheAimAtHalfGravityFourPointNine) {
    const Vec3 ball{0.3f, 1.33f, -1.9f}, aim{-0.4f, 0.9f, 1.06f};
    auto launch = ShotSolver::flat(ball, aim, eng::Quat::identity());
    ASSERT_TRUE(launch.has_value());
    EXPECT_NEAR(launch->velocity.y, 0.0f, 1e-6f);
    // With gravity exactly 2 x 4.9 the flat throw lands on the aim.
    const Vec3 at = crossingAbove(ball, launch->velocity, -2.0f * ShotSolver::kFlatHalfGravity, aim);
    EXPECT_NEAR(at.x, aim.x, 1e-3f);
    EXPECT_NEAR(at.y, aim.y, 1e-3f);
    EXPECT_NEAR(at.z, aim.z, 1e-3f);
}

// Unlike the angled form, the flat throw accepts zero horizontal distance: the ball just falls.
// There is no direction to turn to, so the facing passed in must come back unchanged.
TEST(FlatLaunch, AimStraightBelowDropsWithoutSpeedAndKeepsTheFacing) {
    const eng::Quat facing = eng::Quat::euler(0, 90, 0);
    auto launch = ShotSolver::flat({0.2f, 1.3f, 1}, {0.2f, 0.9f, 1}, facing);
    ASSERT_TRUE(launch.has_value());
    EXPECT_EQ(launch->velocity, Vec3::zero());
    EXPECT_EQ(launch->rotation, facing);
}

TEST(FlatLaunch, NoSolutionUnlessTheAimIsBelow) {
    EXPECT_FALSE(ShotSolver::flat({0, 0.9f, -1}, {0, 0.9f, 1}, {}).has_value());   // H = 0
    EXPECT_FALSE(ShotSolver::flat({0, 0.9f, -1}, {0, 1.2f, 1}, {}).has_value());   // H < 0
    // Every ordered comparison with NaN is false, so a check for H <= 0 alone would let this case
    // through.
    EXPECT_FALSE(ShotSolver::flat({0, NAN, -1}, {0, 0.9f, 1}, {}).has_value());    // not finite
}

}  // namespace
