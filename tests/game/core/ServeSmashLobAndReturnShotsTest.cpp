// Serve, smash and special families: each aim lands on its fixed point or range, each launch
// flies through its aim at its angle (or drops onto it flat), and a launch without a solution
// keeps the ball's velocity and logs one line.
#include <gtest/gtest.h>

#include "ShotTestScene.h"
#include "game/core/PingPong_Behaviour_Bot.h"
#include "game/core/PingPong_Behaviour_L.h"
#include "game/core/PingPong_Behaviour_LMe.h"
#include "game/core/PingPong_Behaviour_RS.h"
#include "game/core/PingPong_Behaviour_S1.h"
#include "game/core/PingPong_Behaviour_SM.h"
#include "game/core/ShotFamily.h"
#include "game/core/ShotSolver.h"

using eng::Vec3;
using shots_test::elevationDegrees;

namespace {

// The serve tests drive PingPong_Behaviour_S1 on the fixture's ball. SetUp builds a fresh scene
// for each test, so only what happens inside one test body carries over from row to row, and the
// loops reset that by hand.
class Serves : public shots_test::ShotScene {};

// The table holds member function pointers and the object pointers of the fixture. It is local to
// the test because those objects exist only once SetUp has loaded the scene.
TEST_F(Serves, EachAimPutsItsObjectOnItsPoint) {
    auto* s1 = ball->addComponent<PingPong_Behaviour_S1>();
    const struct {
        const char* op;
        void (PingPong_Behaviour_S1::*fn)();
        eng::GameObject* object;
        Vec3 point;
        // towardsOpponent picks which of the two references, serveTargetAIS or serveTargetMS, must
        // point at the moved object afterwards. tellsCamera says whether the aim also writes its
        // point to the camera holder.
        bool towardsOpponent, tellsCamera;
    } aims[] = {
        {"AcquireTargetAIS_A", &PingPong_Behaviour_S1::AcquireTargetAIS_A, serveAIS, {0.4f, 0.928f, 0.8f}, true, false},
        {"AcquireTargetAIS_B", &PingPong_Behaviour_S1::AcquireTargetAIS_B, serveAIS, {0.11f, 0.928f, 0.74f}, true, false},
        {"AcquireTargetAIS_C", &PingPong_Behaviour_S1::AcquireTargetAIS_C, serveAIS, {-0.11f, 0.928f, 0.74f}, true, false},
        {"AcquireTargetAISExt_A", &PingPong_Behaviour_S1::AcquireTargetAISExt_A, serveAISExt, {0.51f, 0.7f, 3.41f}, true, false},
        {"AcquireTargetAISExt_B", &PingPong_Behaviour_S1::AcquireTargetAISExt_B, serveAISExt, {2.05f, 0.7f, 3.41f}, true, false},
        {"AcquireTargetAISExt_C", &PingPong_Behaviour_S1::AcquireTargetAISExt_C, serveAISExt, {-2.05f, 0.7f, 3.41f}, true, false},
        {"AcquireTargetMS", &PingPong_Behaviour_S1::AcquireTargetMS, serveMS, {0.0f, 0.928f, -1.2f}, false, true},
        {"AcquireTargetMSB", &PingPong_Behaviour_S1::AcquireTargetMSB, serveMS, {-0.3f, 0.928f, -1.19f}, false, true},
        {"AcquireTargetMSExt", &PingPong_Behaviour_S1::AcquireTargetMSExt, serveMSExt, {0.1f, 0.5f, -3.8f}, false, false},
        {"AcquireTargetMSExtB", &PingPong_Behaviour_S1::AcquireTargetMSExtB, serveMSExt, {-0.85f, 0.3f, -3.8f}, false, false},
    };
    for (const auto& a : aims) {
        // No aim in the table equals (7, 7, 7), so any camera write shows up. It is put back for
        // every row: otherwise the point left by AcquireTargetMSB would still be there when
        // AcquireTargetMSExt is expected to leave the camera alone.
        const Vec3 camBefore{7, 7, 7};
        autoCam->_AnticipatedMSPos = camBefore;
        (s1->*a.fn)();
        eng::GameObject* object = a.object;
        EXPECT_EQ(object->transform().position(), a.point) << a.op;
        // Later launches go by this reference, so an aim that moved the right object but kept an
        // old reference must fail here.
        EXPECT_EQ((a.towardsOpponent ? s1->serveTargetAIS : s1->serveTargetMS).get(), object) << a.op;
        EXPECT_EQ(autoCam->_AnticipatedMSPos, a.tellsCamera ? a.point : camBefore) << a.op;
    }
}

// Each row aims first and then launches, since the aim call sets the reference that gives the
// launch its target. The check then follows the resulting velocity under world gravity up to the
// aim's horizontal distance.
TEST_F(Serves, EachLaunchFliesThroughItsAimAtItsAngle) {
    auto* s1 = ball->addComponent<PingPong_Behaviour_S1>();
    const struct {
        const char* op;
        void (PingPong_Behaviour_S1::*aim)();
        void (PingPong_Behaviour_S1::*launch)();
        Vec3 from;
        // LaunchToAIS takes its angle from LaunchAngle, so its row expects the 17 set in the loop.
        // The other rows expect an angle of their own, whatever LaunchAngle holds.
        float angle;        // elevation of the launch
        // LaunchToMS is the one launch here that leaves its angle behind in LaunchAngle (17
        // becomes 30). The others must leave the 17 as it was.
        float angleAfter;   // LaunchAngle afterwards
    } serves[] = {
        {"LaunchToAIS", &PingPong_Behaviour_S1::AcquireTargetAIS_B, &PingPong_Behaviour_S1::LaunchToAIS, {0.1f, 1.1f, -1.5f}, 17.0f, 17.0f},
        {"LaunchToAISExt", &PingPong_Behaviour_S1::AcquireTargetAISExt_A, &PingPong_Behaviour_S1::LaunchToAISExt, {0.0f, 1.0f, 0.7f}, 30.0f, 17.0f},
        {"LaunchToMS", &PingPong_Behaviour_S1::AcquireTargetMS, &PingPong_Behaviour_S1::LaunchToMS, {0.0f, 1.1f, 1.5f}, 30.0f, 30.0f},
        {"LaunchToMSB", &PingPong_Behaviour_S1::AcquireTargetMSB, &PingPong_Behaviour_S1::LaunchToMSB, {0.0f, 1.1f, 1.5f}, 35.0f, 17.0f},
        {"LaunchToMSExt", &PingPong_Behaviour_S1::AcquireTargetMSExt, &PingPong_Behaviour_S1::LaunchToMSExt, {0.0f, 1.0f, -0.7f}, 25.0f, 17.0f},
        {"LaunchToMSExtB", &PingPong_Behaviour_S1::AcquireTargetMSExtB, &PingPong_Behaviour_S1::LaunchToMSExtB, {0.0f, 1.0f, -0.7f}, 30.0f, 17.0f},
    };
    for (const auto& s : serves) {
        // Set again for each row because LaunchToMS overwrites it; without this, the LaunchToMSB
        // row would find 30 instead of 17.
        s1->LaunchAngle = 17.0f;
        ball->transform().setPosition(s.from);
        // Gravity off and zero velocity make the launch prove that it sets both. Left from the row
        // before, they could pass the checks for a launch that did nothing.
        body->setUseGravity(false);
        body->setVelocity(Vec3::zero());
        (s1->*s.aim)();
        (s1->*s.launch)();
        // The two launches named here go by serveTargetAIS and all other rows by serveTargetMS. A
        // new row towards the opponent has to be added to this condition, or its flight is checked
        // against the wrong aim.
        eng::GameObject* aim = (s.launch == &PingPong_Behaviour_S1::LaunchToAIS || s.launch == &PingPong_Behaviour_S1::LaunchToAISExt)
                                   ? s1->serveTargetAIS.get()
                                   : s1->serveTargetMS.get();
        ASSERT_NE(aim, nullptr) << s.op;
        EXPECT_TRUE(body->useGravity()) << s.op;
        EXPECT_NEAR(elevationDegrees(body->velocity()), s.angle, 1e-3f) << s.op;
        EXPECT_EQ(s1->LaunchAngle, s.angleAfter) << s.op;
        // The flight starts at the ball's current position, which no frame has changed since the
        // launch, so position and velocity belong together.
        expectFlightThrough(aim->transform().position(), gravityY());
    }
}

class Smash : public shots_test::ShotScene {};

// One call may find several flags set. Each one that fires writes the aim, so the last block in
// order decides: with 45 right, up and 30 left set together, the aim ends at x = -0.4, the 30 left
// point.
TEST_F(Smash, SwipeBlocksRunInOrderClearEveryFiredFlagAndReadThePaddle) {
    auto* sm = ball->addComponent<PingPong_Behaviour_SM>();
    const struct {
        const char* what;
        bool r45, r30, up, l30, l45, others;
        Vec3 aim;
    } cases[] = {
        {"45 right", true, false, false, false, false, false, {0.5f, 0.9f, 1.06f}},
        {"30 right", false, true, false, false, false, false, {0.38f, 0.9f, 1.06f}},
        {"up", false, false, true, false, false, false, {-0.035f, 0.9f, 1.06f}},
        {"30 left", false, false, false, true, false, false, {-0.4f, 0.9f, 1.06f}},
        {"45 left", false, false, false, false, true, false, {-0.67f, 0.9f, 1.06f}},
        {"others", false, false, false, false, false, true, {0.0f, 0.9f, 1.0f}},
        {"several: the last in order wins", true, false, true, true, false, false, {-0.4f, 0.9f, 1.06f}},
        {"none: the aim stays", false, false, false, false, false, false, {0.21f, 0.9f, 0.99f}},
    };
    for (const auto& c : cases) {
        // A start point that no swipe uses, so the row without flags can tell an untouched aim
        // from a rewritten one.
        targetAIS->transform().setPosition({0.21f, 0.9f, 0.99f});
        batInput->swipeFortyFiveUpRight = c.r45;
        batInput->swipeThirtyUpRight = c.r30;
        batInput->swipeUp = c.up;
        batInput->swipeThirtyUpLeft = c.l30;
        batInput->swipeFortyFiveUpLeft = c.l45;
        batInput->swipeOthers = c.others;
        // If the smash read the holder's component instead of the paddle's, the row without flags
        // would move the aim to x = -0.67, and this flag would probably be cleared as well.
        input->swipeFortyFiveUpLeft = true;  // the holder's flags are not the smash's
        sm->AcquireTargetAIS();
        EXPECT_EQ(targetAIS->transform().position(), c.aim) << c.what;
        EXPECT_FALSE(batInput->swipeFortyFiveUpRight || batInput->swipeThirtyUpRight || batInput->swipeUp ||
                     batInput->swipeThirtyUpLeft || batInput->swipeFortyFiveUpLeft || batInput->swipeOthers)
            << c.what;
        EXPECT_TRUE(input->swipeFortyFiveUpLeft) << c.what;
        // swipeUpS2 follows the up flag and not the winning aim: it is true in the row with
        // several flags, although 30 left decides the point. It must also fall back to false on
        // the next call without up, as the test never resets it.
        EXPECT_EQ(sm->swipeUpS2, c.up) << c.what;
    }
}

// With no vertical speed, the drop alone fixes the flight time. From 1.33 to 0.9 the ball falls
// 0.43, which takes sqrt(0.43 / 4.9), about 0.296 s; the 3.12 of horizontal distance then needs a
// speed of about 10.5.
TEST_F(Smash, FlatLaunchesDropOntoTheirAims) {
    auto* sm = ball->addComponent<PingPong_Behaviour_SM>();
    batInput->swipeThirtyUpLeft = true;
    ball->transform().setPosition({0.22f, 1.33f, -2.0f});
    sm->AcquireTargetAIS();
    sm->LaunchToAIS();
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-6f);
    // The check uses the flat throw's own gravity constant instead of gravityY(), because the
    // throw's flight time is worked out from that constant.
    expectFlightThrough(targetAIS->transform().position(), -2.0f * ShotSolver::kFlatHalfGravity);

    const std::vector<Vec3> opponentPoints = {{0.1f, 0.926f, -1.3f}, {0.0f, 0.926f, -1.2f}, {-0.2f, 0.926f, -1.3f}};
    // Repeated calls cover the changing choice of aim. Every result must be one of the three
    // points, but this loop does not require all three to turn up.
    for (int i = 0; i < 30; ++i) {
        ball->transform().setPosition({-0.14f, 1.6f, 1.2f});
        sm->AcquireTargetMS();
        const Vec3 aim = targetMS->transform().position();
        EXPECT_NE(std::find(opponentPoints.begin(), opponentPoints.end(), aim), opponentPoints.end());
        sm->LaunchToMS();
        expectFlightThrough(aim, -2.0f * ShotSolver::kFlatHalfGravity);
    }
}

class SpecialShots : public shots_test::ShotScene {};

// The flag sources are the reverse of the smash's: here the holder's component is read and
// cleared, and the paddle's must stay as it is. The point for other swipes is (-0.02, 0.9, 1.06),
// where the smash has (0, 0.9, 1).
TEST_F(SpecialShots, AlternativeReturnUsesTheSmashTableFromTheHolderWithItsOwnOtherPoint) {
    auto* lme = ball->addComponent<PingPong_Behaviour_LMe>();
    lme->LaunchAngle = 9.0f;
    input->swipeOthers = true;
    batInput->swipeFortyFiveUpRight = true;  // the paddle's flags are not the alternative return's
    lme->AcquireTargetAIS();
    EXPECT_EQ(targetAIS->transform().position(), (Vec3{-0.02f, 0.9f, 1.06f}));
    EXPECT_FALSE(input->swipeOthers);
    EXPECT_TRUE(batInput->swipeFortyFiveUpRight);
    // The first call has already cleared swipeOthers, so this second call sees a single flag and
    // checks a point shared with the smash table.
    input->swipeFortyFiveUpRight = true;
    lme->AcquireTargetAIS();
    EXPECT_EQ(targetAIS->transform().position(), (Vec3{0.5f, 0.9f, 1.06f}));
    lme->LaunchToAIS();
    EXPECT_EQ(lme->LaunchAngle, 9.0f);
    EXPECT_NEAR(elevationDegrees(body->velocity()), 9.0f, 1e-3f);
    expectFlightThrough(targetAIS->transform().position(), gravityY());
}

TEST_F(SpecialShots, ReturnOfServeAndLegendReturnFlyThroughTheirAims) {
    auto* rs = ball->addComponent<PingPong_Behaviour_RS>();
    rs->LaunchAngle = 13.0f;
    rs->AcquireTargetAIS();
    EXPECT_EQ(targetAIS->transform().position(), (Vec3{-0.602f, 0.775f, 1.019f}));
    rs->LaunchToAIS();
    EXPECT_NEAR(elevationDegrees(body->velocity()), 13.0f, 1e-3f);
    expectFlightThrough(targetAIS->transform().position(), gravityY());

    auto* l = ball->addComponent<PingPong_Behaviour_L>();
    l->LaunchAngle = 16.0f;
    // The points differ from one another, so the index found below identifies the choice without
    // doubt. The comparison is exact, which means the aim has to be written from the same
    // literals.
    const std::vector<Vec3> points = {{0.3f, 0.926f, -1.3f}, {0.0f, 0.926f, -1.2f}, {-0.2f, 0.926f, -1.3f}};
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        ball->transform().setPosition({0.0f, 1.15f, 1.6f});
        l->AcquireTargetMS();
        const Vec3 aim = targetMS->transform().position();
        auto it = std::find(points.begin(), points.end(), aim);
        ASSERT_NE(it, points.end());
        seen.insert(int(it - points.begin()));
        l->LaunchToMS();
        EXPECT_NEAR(elevationDegrees(body->velocity()), 16.0f, 1e-3f);
        expectFlightThrough(aim, gravityY());
    }
    // All three points must have come up in the 60 passes. If they are equally likely, the chance
    // of missing one is about 3 x (2/3)^60, far below one in a billion.
    EXPECT_EQ(seen.size(), points.size());
}

// The test never sets LaunchAngle. Since the two launches alternate, finding 30 after one and 20
// after the other in every pass shows that each sets its own angle and does not rely on what the
// other left.
TEST_F(SpecialShots, DemonstrationRallySetsItsAnglesAndAimsShort) {
    auto* bot = ball->addComponent<PingPong_Behaviour_Bot>();
    for (int i = 0; i < 20; ++i) {
        ball->transform().setPosition({0.2f, 1.1f, -1.6f});
        bot->AcquireTargetAIS();
        const Vec3 a = targetAIS->transform().position();
        // x varies within a narrow band while y and z are fixed, hence bounds for x and exact
        // comparisons for the rest.
        EXPECT_GE(a.x, 0.28f);
        EXPECT_LE(a.x, 0.29f);
        EXPECT_EQ(a.y, 0.9f);
        EXPECT_EQ(a.z, 0.55f);
        bot->LaunchToAIS();
        EXPECT_EQ(bot->LaunchAngle, 30.0f);
        EXPECT_NEAR(elevationDegrees(body->velocity()), 30.0f, 1e-3f);
        expectFlightThrough(a, gravityY());

        ball->transform().setPosition({-0.2f, 1.1f, 1.6f});
        bot->AcquireTargetMS();
        const Vec3 m = targetMS->transform().position();
        EXPECT_GE(m.x, -0.4f);
        EXPECT_LE(m.x, -0.36f);
        EXPECT_EQ(m.z, -0.6f);
        bot->LaunchToMS();
        EXPECT_EQ(bot->LaunchAngle, 20.0f);
        EXPECT_NEAR(elevationDegrees(body->velocity()), 20.0f, 1e-3f);
        expectFlightThrough(m, gravityY());
    }
}

// ---- launches without a solution ----

class LaunchWithoutSolution : public shots_test::ShotScene {
protected:
    // Call arm() before the launch under test: the velocity is compared with kBefore, and the
    // count of exactly one line holds only if the log was cleared beforehand.
    void expectKeptWithOneLine(const char* what) {
        EXPECT_EQ(body->velocity(), kBefore) << what;
        EXPECT_TRUE(body->velocity().isFinite()) << what;
        EXPECT_FALSE(body->useGravity()) << what << ": nothing of the launch applies";
        EXPECT_EQ(eng::Log::count(ShotFamily::kNoLaunchLog), 1) << what;
    }
    void arm() {
        eng::Log::clear();
        body->setUseGravity(false);
        body->setVelocity(kBefore);
    }
    // No component is zero, so a launch that clears or replaces any axis is noticed.
    const Vec3 kBefore{0.3f, -0.2f, 1.5f};
};

TEST_F(LaunchWithoutSolution, KeepsTheVelocityAndLogsOneLine) {
    auto* rs = ball->addComponent<PingPong_Behaviour_RS>();
    auto* s1 = ball->addComponent<PingPong_Behaviour_S1>();
    auto* sm = ball->addComponent<PingPong_Behaviour_SM>();

    // Aim above the launch line: h >= d tan(theta).
    arm();
    // The horizontal distance is 0.2 and tan(10°) about 0.176, so the launch line rises only 0.035
    // while the aim is 0.6 higher.
    ball->transform().setPosition({0, 0.9f, 0.8f});
    // The aim object is placed directly, since AcquireTargetAIS would move it to its fixed point
    // and undo the set-up.
    targetAIS->transform().setPosition({0, 1.5f, 1.0f});
    rs->LaunchAngle = 10.0f;
    rs->LaunchToAIS();
    expectKeptWithOneLine("aim above the launch line");

    // Zero angle with the aim level (h = 0).
    arm();
    targetAIS->transform().setPosition({0.3f, 0.9f, 1.1f});
    rs->LaunchAngle = 0.0f;
    rs->LaunchToAIS();
    expectKeptWithOneLine("zero angle, level aim");

    // Aim straight above the ball: d = 0.
    arm();
    // Same x and z as the point of AcquireTargetAIS_C, so the horizontal distance is zero and
    // there is no direction to launch in.
    ball->transform().setPosition({-0.11f, 0.8f, 0.74f});
    s1->AcquireTargetAIS_C();
    s1->LaunchToAISExt();
    expectKeptWithOneLine("aim straight above");

    // Flat throw onto an aim that is not below the ball: H <= 0.
    arm();
    ball->transform().setPosition({0, 0.9f, -1.9f});
    targetAIS->transform().setPosition({0.2f, 0.9f, 1.0f});
    sm->LaunchToAIS();
    expectKeptWithOneLine("flat, H = 0");
}

// Asked for from under the table (an assist or the last-chance return of a ball that has
// dropped past the end), a shot over the net cannot exist: a note, not a warning.
TEST_F(LaunchWithoutSolution, ABallBelowTheTableIsANoteNotAWarning) {
    auto* rs = ball->addComponent<PingPong_Behaviour_RS>();
    rs->LaunchAngle = 10.0f;
    targetAIS->transform().setPosition({0.3f, 0.9f, 0.7f});
    struct Case {
        float ballY;
        bool warning;
    } cases[] = {{0.3f, false}, {0.87f, false}, {1.0f, true}};
    // The two lower heights must give a note and 1.0 a warning, so the switch lies somewhere
    // between 0.87 and 1.0. The line itself is logged once in all three cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballY);
        arm();
        ball->transform().setPosition({0.5f, c.ballY, -1.45f});
        // Moving the aim with the ball keeps the rise at 1.0. Over the distance of about 2.16 the
        // 10° line gains only 0.38, so no case has a solution and height is the only difference.
        targetAIS->transform().setPosition({0.3f, c.ballY + 1.0f, 0.7f});  // above the launch line
        rs->LaunchToAIS();
        expectKeptWithOneLine("no solution");
        EXPECT_EQ(eng::Log::warningCount() > 0, c.warning);
    }
}

TEST_F(LaunchWithoutSolution, ZeroAngleSendsTheBallOffHorizontallyWhenTheAimIsBelow) {
    auto* rs = ball->addComponent<PingPong_Behaviour_RS>();
    ball->transform().setPosition({0, 1.2f, -1.8f});
    rs->LaunchAngle = 0.0f;
    rs->AcquireTargetAIS();
    rs->LaunchToAIS();
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-6f);
    EXPECT_GT(body->velocity().z, 0.0f);
    expectFlightThrough(targetAIS->transform().position(), gravityY());
}

TEST_F(LaunchWithoutSolution, MissingAimObjectIsLoggedAndNothingMoves) {
    auto* l = ball->addComponent<PingPong_Behaviour_L>();
    eng::destroy(targetMS);
    // The frame lets the destruction take effect before the aim is looked up. arm() follows it, so
    // nothing the frame logged or changed counts, and targetMS must not be used from here on.
    engine->frame();
    arm();
    l->AcquireTargetMS();
    l->LaunchToMS();
    EXPECT_EQ(body->velocity(), kBefore);
    // At least one line, not exactly one, since both the aim and the launch may report the missing
    // object.
    EXPECT_GE(eng::Log::count("no object tagged \"TargetMS\""), 1);
}

}  // namespace
