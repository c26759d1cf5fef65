// The drill launchers: start positions, periods, landing points (flown in the physics world),
// the drawn angles, the open-play relaunch and the skipped unreachable launch.
#include <algorithm>
#include <functional>
#include <vector>

#include "LauncherTestScene.h"
#include "game/core/ShotSolver.h"
#include "game/practice/BallLaunchEmpty_BH_E.h"
#include "game/practice/BallLaunchEmpty_BH_Mid_FH.h"
#include "game/practice/BallLaunchEmpty_Block.h"
#include "game/practice/BallLaunchEmpty_FH.h"
#include "game/practice/BallLaunchEmpty_FH_BH.h"
#include "game/practice/BallLaunchEmpty_FH_E.h"
#include "game/practice/BallLaunchEmpty_Open.h"
#include "game/practice/BallLaunchEmpty_Random.h"
#include "game/practice/LaunchArc.h"
#include "game/practice/turnballlaunchOn.h"

using eng::Vec3;

namespace {

// Runs the drill launchers in the physics world and compares their timing, landing points and
// launch angles with a table of cases. The parameterised tests add a launcher to an inactive
// object, activate it, and detect a launch by the change of its nextActionTime; they then read the
// spot from the target marker and the launch speed from the newest ball. The open-play tests use
// one ball that is launched again in place, and the last group calls the velocity solver and the
// flat throw directly or makes a launch impossible.
enum class Arc { Flat, Angled };

// One row for each launcher. Either candidates or drawn is filled, and the test takes drawn when
// it is set; a nullptr there makes an empty std::function, which tests as false.
struct DrillCase {
    const char* name;
    std::function<DrillLauncher*(eng::GameObject&, const eng::Prefab&)> add;
    Vec3 start;
    float period;
    Arc arc;
    /// Fixed candidates (every one must come up); empty for the drawn ones.
    std::vector<Vec3> candidates;
    /// Accepts a drawn landing point.
    std::function<bool(const Vec3&)> drawn;
    /// Elevation range of the launch, degrees (flat: 0).
    float minDeg, maxDeg;
};

// Hides the launcher's type behind one function signature, so launchers of different classes can
// share a table. The ball prefab is set right after the component is added, before the test
// activates the object.
template <class L>
std::function<DrillLauncher*(eng::GameObject&, const eng::Prefab&)> adder() {
    return [](eng::GameObject& go, const eng::Prefab& prefab) {
        auto* l = go.addComponent<L>();
        l->PingPongPrefab = prefab;
        return l;
    };
}

using launch_test::near;
// The slack of 1e-5 keeps a draw that lands on a bound from failing by float rounding.
bool within(float v, float lo, float hi) { return v >= lo - 1e-5f && v <= hi + 1e-5f; }

// The start point of five of the seven launchers; FH and Block have their own.
const Vec3 kFar{-1.131f, 0.9f, 2.174f};

std::vector<DrillCase> drillCases() {
    return {
        {"FH", adder<BallLaunchEmpty_FH>(), {1.131f, 1.09f, 2.174f}, 1.0f, Arc::Flat,
         {{0.6f, 0.85f, -1.164f}, {0.1f, 0.791f, -1.195f}}, nullptr, 0, 0},
        {"FH_E", adder<BallLaunchEmpty_FH_E>(), kFar, 1.0f, Arc::Angled,
         {{0.5f, 0.85f, -1}, {0.1f, 0.791f, -1}}, nullptr, 35, 35},
        {"BH_E", adder<BallLaunchEmpty_BH_E>(), kFar, 1.0f, Arc::Angled,
         {{-0.6f, 0.85f, -1.164f}, {-0.1f, 0.791f, -1.195f}}, nullptr, 35, 35},
        {"FH_BH", adder<BallLaunchEmpty_FH_BH>(), kFar, 1.0f, Arc::Angled,
         {{-0.6f, 0.791f, -1}, {0.4f, 0.791f, -1}}, nullptr, 25, 25},
        {"BH_Mid_FH", adder<BallLaunchEmpty_BH_Mid_FH>(), kFar, 1.0f, Arc::Angled,
         {{-0.5f, 0.791f, -1}, {0.5f, 0.791f, -1}, {-0.1f, 0.791f, -1}}, nullptr, 25, 25},
        {"Block", adder<BallLaunchEmpty_Block>(), {-0.41f, 0.9f, 2.174f}, 0.7f, Arc::Angled, {},
         [](const Vec3& p) {
             // The height is compared exactly because it is a constant and not drawn; x and z are
             // ranges.
             return within(p.x, -0.6f, 0.6f) && p.y == 0.85f && within(p.z, -1.164f, -0.764f);
         },
         18, 20},
        {"Random", adder<BallLaunchEmpty_Random>(), kFar, 1.0f, Arc::Angled, {},
         [](const Vec3& p) { return within(p.x, -0.6f, 0.6f) && p.y == 0.85f && within(p.z, -1.164f, -1.0f); }, 20,
         25},
    };
}

class DrillLaunch : public launch_test::LauncherScene, public ::testing::WithParamInterface<DrillCase> {
protected:
    /// The launcher on an inactive object, so the test chooses the activation time.
    DrillLauncher* makeLauncher() {
        holderObj = engine->scene().createGameObject("Launcher");
        // Set inactive before the launcher is added, so it cannot launch until the test activates
        // the object.
        holderObj->setActive(false);
        return GetParam().add(*holderObj, ballPrefab());
    }
    /// Runs frames until the launcher has launched once more; returns the launch's game time.
    float untilNextLaunch(DrillLauncher& l) {
        // A launch moves nextActionTime to the launch time plus the period, so a changed value
        // marks a launch and subtracting the period gives its time. With a period of 1 s, a new
        // value of 13.32 means a launch at 12.32.
        const float before = l.nextActionTime;
        for (int i = 0; i < 200; ++i) {
            engine->frame();
            if (l.nextActionTime != before) return l.nextActionTime - l.period;
        }
        // Records the failure without stopping the test, since a function that returns a value
        // cannot use gtest's fatal checks.
        ADD_FAILURE() << "no launch";
        return 0;
    }
    /// The launch velocity: one world step (velocity first) has run since the launch.
    static Vec3 launchVelocity(eng::GameObject& ball) {
        // Takes that step's gravity out again. Without this a flat throw would already point
        // slightly downwards and miss its 0 degree range.
        return LaunchArc::bodyOf(ball)->velocity() - eng::Physics::gravity() * eng::Time::kFixedStep;
    }
    eng::GameObject* holderObj = nullptr;
};

TEST_P(DrillLaunch, FirstBallOnTheNextStepThenOnePerPeriodOnTheTablePoints) {
    const DrillCase& c = GetParam();
    DrillLauncher* l = makeLauncher();
    while (eng::Time::time() < 12.3f) engine->frame();
    // Activation comes many periods after time zero, so a launcher that counted its schedule from
    // zero and made up for missed launches would fail the checks on the first time and the gaps.
    const float enabledAt = eng::Time::time();
    holderObj->setActive(true);
    EXPECT_TRUE(near(holderObj->transform().position(), c.start));

    std::vector<float> times;
    std::vector<Vec3> landings;
    // All fixed candidates must appear among 24 launches. If three points are drawn evenly, one of
    // them is missed in about 3 * (2/3)^24 of runs, roughly 0.02 %.
    for (int n = 0; n < 24; ++n) {
        times.push_back(untilNextLaunch(*l));
        eng::GameObject* ball = newestBall();
        ASSERT_NE(ball, nullptr);
        ASSERT_EQ(ballCount(), 1) << "one ball per launch";
        // The spot is read from the target marker that the launcher moves, not from the flight,
        // which the next test follows.
        const Vec3 landing = targetMS->transform().position();
        landings.push_back(landing);
        EXPECT_TRUE(near(camera->_AnticipatedMSPos, landing));
        EXPECT_TRUE(LaunchArc::bodyOf(*ball)->useGravity());
        const float deg = launch_test::elevationDegrees(launchVelocity(*ball));
        EXPECT_TRUE(within(deg, c.minDeg - 0.01f, c.maxDeg + 0.01f)) << deg;
        // Removed before the next launch, so that the count of 1 and newestBall refer to the new
        // ball alone.
        engine->scene().destroy(ball);
    }
    EXPECT_GE(times[0], enabledAt);
    // Launches happen on fixed steps, so the first may come a little after activation; two steps
    // leave room for rounding at the edge.
    EXPECT_LE(times[0], enabledAt + 2 * eng::Time::kFixedStep);
    for (size_t i = 1; i < times.size(); ++i) {
        const float gap = times[i] - times[i - 1];
        EXPECT_GE(gap, c.period - 1e-3f) << i;
        // A period can run out between two fixed steps, which makes a gap up to one step longer
        // than the period but never shorter.
        EXPECT_LE(gap, c.period + eng::Time::kFixedStep + 1e-3f) << i;
    }
    for (const Vec3& p : landings) {
        if (c.drawn) {
            EXPECT_TRUE(c.drawn(p)) << p.x << ", " << p.y << ", " << p.z;
        } else {
            EXPECT_TRUE(std::any_of(c.candidates.begin(), c.candidates.end(), [&](const Vec3& q) { return near(p, q); }))
                << p.x << ", " << p.y << ", " << p.z;
        }
    }
    // The reverse of the check above: a launcher stuck on one valid point would pass that one and
    // fail here.
    for (const Vec3& q : c.candidates)
        EXPECT_TRUE(std::any_of(landings.begin(), landings.end(), [&](const Vec3& p) { return near(p, q); }))
            << "candidate never chosen: " << q.x << ", " << q.z;
    // Re-activation puts the launcher back at its start but keeps the schedule.
    holderObj->setActive(false);
    holderObj->transform().setPosition({0, 3, 0});
    // Kept to show that switching off and on does not bring a launch forward, while the position,
    // moved away just before, is set back at once.
    const float next = l->nextActionTime;
    holderObj->setActive(true);
    EXPECT_TRUE(near(holderObj->transform().position(), c.start));
    EXPECT_EQ(l->nextActionTime, next);
}

TEST_P(DrillLaunch, BallFliesOverItsSpotAndComesDownOnThePlayersHalf) {
    const DrillCase& c = GetParam();
    DrillLauncher* l = makeLauncher();
    holderObj->setActive(true);
    untilNextLaunch(*l);
    holderObj->setActive(false);  // one ball only
    eng::GameObject* ball = newestBall();
    ASSERT_NE(ball, nullptr);
    const Vec3 landing = targetMS->transform().position();
    const Vec3 v0 = launchVelocity(*ball);
    // Gravity does not change the horizontal speed, so the horizontal distance divided by it gives
    // the time at which the ball is over its spot.
    const float flightTime = std::hypot(landing.x - c.start.x, landing.z - c.start.z) / std::hypot(v0.x, v0.z);
    // The flat throw drops onto its spot; the drill arc passes over it at the launcher's height
    // plus the launcher's height above the spot (the drills' sign of h), then comes down beyond.
    const float over = c.arc == Arc::Flat ? landing.y : 2.0f * c.start.y - landing.y;
    const std::vector<Vec3> path = fly(*ball);
    // Stepping in fixed time makes the simulated path drift from the exact parabola as the flight
    // goes on, so the expected height is corrected by a term that depends on the flight time.
    EXPECT_NEAR(heightWhenOver(path, c.start, landing), over + stepDrift(flightTime), 0.006f);
    // The arc is still above its spot when it passes, so where it comes down has to be checked
    // separately: at negative z, before the table's end and between its sides.
    if (c.arc == Arc::Angled) {
        const Vec3 down = whereItComesDownTo(path, launch_test::kTableBallY);
        EXPECT_LT(down.z, 0.0f);
        EXPECT_GT(down.z, -launch_test::kTableEndZ);
        EXPECT_LT(std::fabs(down.x), launch_test::kTableHalfWidth);
    }
}

// The names become test name suffixes, for which gtest accepts only letters, digits and
// underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(Launchers, DrillLaunch, ::testing::ValuesIn(drillCases()),
                         [](const ::testing::TestParamInfo<DrillCase>& i) { return std::string(i.param.name); });

class OpenPlay : public launch_test::LauncherScene {};

TEST_F(OpenPlay, RelaunchesTheSceneBallEverySecondWithoutACopyOnceTurnedOn) {
    eng::GameObject* ball = engine->scene().createGameObject("SceneBall");
    ball->setTag(tags::kPingPongBall);
    auto* body = ball->addComponent<eng::Rigidbody>();
    body->setUseGravity(false);
    body->setIsKinematic(false);
    eng::GameObject* launcherObj = engine->scene().createGameObject("Open");
    auto* open = launcherObj->addComponent<BallLaunchEmpty_Open>();
    // The field gets the body of a ball already in the scene, so a launch sets that ball moving
    // again instead of making a new one.
    open->PingPongPrefab = body;
    // Starts switched off, so that a launch can only follow once the turnballlaunchOn component
    // has enabled it.
    open->setEnabled(false);
    auto* on = engine->scene().createGameObject("TurnOn")->addComponent<turnballlaunchOn>();
    on->_openLaunchScript = open;
    // A position no launch would give, so any write to it by the open launcher shows in the last
    // check.
    camera->_AnticipatedMSPos = {9, 9, 9};

    while (eng::Time::time() < 2.9f) {
        engine->frame();
        // Holds the ball still at the launcher up to 2.9 s, so any speed seen after that comes
        // from a launch.
        ball->transform().setPosition(launcherObj->transform().position());
        body->setVelocity({});
    }
    EXPECT_FALSE(open->enabled());
    EXPECT_EQ(body->velocity().magnitude(), 0.0f);
    int launches = 0;
    float last = open->nextActionTime;
    while (eng::Time::time() < 5.5f) {
        engine->frame();
        if (open->nextActionTime != last) {
            ++launches;
            last = open->nextActionTime;
            EXPECT_TRUE(body->useGravity());
            EXPECT_GT(body->velocity().magnitude(), 1.0f);
        }
    }
    EXPECT_TRUE(open->enabled());
    EXPECT_EQ(launches, 3) << "at about 3, 4 and 5 s";
    EXPECT_EQ(ballCount(), 1) << "no copies";
    EXPECT_TRUE(near(targetMS->transform().position(), {-0.5f, 0.85f, -0.6f}));
    EXPECT_TRUE(near(camera->_AnticipatedMSPos, {9, 9, 9})) << "the open feeder does not tell the camera";
}

TEST_F(OpenPlay, OpenArcFromTheLauncherCrossesItsSpot) {
    eng::GameObject* ball = engine->scene().createGameObject("SceneBall");
    ball->setTag(tags::kPingPongBall);
    auto* body = ball->addComponent<eng::Rigidbody>();
    eng::GameObject* launcherObj = engine->scene().createGameObject("Open");
    auto* open = launcherObj->addComponent<BallLaunchEmpty_Open>();
    open->PingPongPrefab = body;
    const Vec3 k{-1.131f, 0.9f, 2.174f};
    // nextActionTime starts at 1 and changes with the first launch, which ends the loop. The ball
    // is put back to k at rest before each frame, so the launch starts from k and not from where
    // gravity has taken it.
    while (open->nextActionTime == 1.0f) {
        ball->transform().setPosition(k);
        body->setVelocity({});
        engine->frame();
    }
    // Switched off before the flight is followed, or a second launch could change the ball's speed
    // on the way.
    open->setEnabled(false);
    const Vec3 spot{-0.5f, 0.85f, -0.6f};
    const Vec3 v0 = body->velocity() - eng::Physics::gravity() * eng::Time::kFixedStep;
    EXPECT_NEAR(launch_test::elevationDegrees(v0), 40.0f, 0.01f);
    const float t = std::hypot(spot.x - k.x, spot.z - k.z) / std::hypot(v0.x, v0.z);
    EXPECT_NEAR(heightWhenOver(fly(*ball), k, spot), 2 * k.y - spot.y + stepDrift(t), 0.006f);
}

class LaunchSolve : public launch_test::LauncherScene {};

// Pins the sign of the height term h, which is launcher minus spot. With d about 3.218 m and
// gravity of -9.81, h = 0.109 gives a horizontal speed of about 6.04 m/s and h = -0.109 about
// 5.62, so the two cannot be mistaken for each other.
TEST_F(LaunchSolve, DrillArcUsesTheLaunchersHeightAboveTheSpot) {
    eng::GameObject* k = point("K", {-1.131f, 0.9f, 2.174f});
    const Vec3 spot{-0.6f, 0.791f, -1.0f};
    Vec3 v;
    ASSERT_TRUE(LaunchArc::angledVelocity(*k, spot, ShotSolver::kTan25, "test", v));
    const float d = std::hypot(spot.x - k->transform().position().x, spot.z - k->transform().position().z);
    const float g = eng::Physics::gravity().y;
    // g is negative, so the root is real only while h is less than d times the tangent; then both
    // the numerator and the denominator are negative.
    auto speedFor = [&](float h) { return std::sqrt(d * (d * g) / ((h - d * ShotSolver::kTan25) * 2)); };
    const float horizontal = std::hypot(v.x, v.z);
    EXPECT_NEAR(horizontal, speedFor(0.9f - 0.791f), 1e-4f);
    EXPECT_GT(std::fabs(horizontal - speedFor(0.791f - 0.9f)), 0.05f);
    EXPECT_NEAR(v.y, horizontal * ShotSolver::kTan25, 1e-4f);
    // Facing the spot at its own height.
    const Vec3 f = k->transform().forward();
    EXPECT_NEAR(f.y, 0.0f, 1e-5f);
    EXPECT_NEAR(f.x / f.z, (spot.x + 1.131f) / (spot.z - 2.174f), 1e-4f);
}

TEST_F(LaunchSolve, UnreachableDrillSpotIsSkippedWithALogLineEachPeriod) {
    eng::GameObject* go = engine->scene().createGameObject("Launcher");
    auto* l = go->addComponent<BallLaunchEmpty_FH_E>();
    l->PingPongPrefab = ballPrefab();
    // The tangent is negative here, so h - d * tan becomes positive, the value under the root
    // turns negative and there is no speed to launch with.
    l->LaunchAngle = -30.0f;  // aimed into the ground: no arc reaches the spot
    while (eng::Time::time() < 2.5f) engine->frame();
    EXPECT_EQ(ballCount(), 0);
    // A skipped launch still uses up its period; otherwise the attempt would be repeated, and
    // logged, on every step.
    EXPECT_EQ(eng::Log::count(LaunchArc::kSkipLog), 3) << "one line per attempt at 0, 1 and 2 s";
    EXPECT_TRUE(go->transform().forward().isFinite());
}

// A level throw needs some height to fall through, which gives it its flight time. A reference at
// 1.25 leaves 0.4 m above the spot at 0.85; one at the same height or lower leaves none, and no
// ball is made.
TEST_F(LaunchSolve, FlatThrowNeedsTheReferenceAboveTheSpot) {
    eng::GameObject* k = point("K", {0.2f, 1.2f, 1.7f});
    struct Case {
        float referenceY;
        bool made;
    } cases[] = {{1.25f, true}, {0.85f, false}, {0.7f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.referenceY);
        // Cleared for each row, or the skip line of an earlier row would satisfy the check of a
        // later one.
        eng::Log::clear();
        eng::GameObject* ball = LaunchArc::throwFlat(*k, {0.2f, c.referenceY, 1.7f}, {0.29f, 0.85f, 1.164f},
                                                     ballPrefab(), "test");
        EXPECT_EQ(ball != nullptr, c.made);
        EXPECT_EQ(eng::Log::contains(LaunchArc::kSkipLog), !c.made);
        if (ball) {
            EXPECT_TRUE(LaunchArc::bodyOf(*ball)->velocity().isFinite());
            engine->scene().destroy(ball);
        }
    }
    // The reference is 1 m above the spot here, so the height rule is met and the empty prefab is
    // the reason for the null result.
    EXPECT_EQ(LaunchArc::throwFlat(*k, {0, 2, 0}, {0, 1, 0}, eng::Prefab{}, "test"), nullptr);
    EXPECT_TRUE(eng::Log::contains("no ball template"));
}

}  // namespace
