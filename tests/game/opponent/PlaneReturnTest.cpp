// The opponent's return planes: the rally return's placements per legend (odds over seeded
// draws), its aim plan, height flags and gates; the plain, legend and smash returns; a real
// flight from the rally plane onto the player's half.
#include <cmath>

#include "engine/physics/Physics.h"
#include "game/core/PingPong_Behaviour_L.h"
#include "game/core/PingPong_Behaviour_SM.h"
#include "game/core/PingPong_Behaviour_T.h"
#include "game/opponent/ManeuverPlaneforAI.h"
#include "game/opponent/OffPlaneAICol.h"
#include "game/opponent/OnPlaneAICol.h"
#include "game/opponent/PlaneAI_Trigger.h"
#include "game/opponent/PlaneAI_Trigger_II.h"
#include "game/opponent/PlaneAI_Trigger_III.h"
#include "game/opponent/PlaneAI_Trigger_IV.h"
#include "tests/game/opponent/OpponentTestScene.h"

namespace {

using eng::Vec3;
using Aim = PlaneAI_Trigger_III::Aim;
using opponent_test::collisionWith;

// Compares x and z only, so the height of an aim point plays no part. The points listed below
// differ by at least 0.1 in one of the two coordinates, far more than the tolerance.
bool near2(const Vec3& p, float x, float z) { return std::abs(p.x - x) < 1e-4f && std::abs(p.z - z) < 1e-4f; }
// Aim points of PingPong_Behaviour_T's tables that no other table has.
bool inBackhandTable(const Vec3& p) {
    return near2(p, -0.6f, -1.2f) || near2(p, -0.4f, -1.3f) || near2(p, -0.5f, -1.1f) || near2(p, -0.5f, -1.0f);
}
// These points cover three quarters of the expected forehand aims: a forehand rate of 0.5 goes
// with a fhOnlyAim of 0.375 in the odds table. A forehand aim outside this list is not counted at
// all.
bool inForehandOnly(const Vec3& p) { return near2(p, 0.4f, -1.3f) || near2(p, 0.5f, -1.1f) || near2(p, 0.5f, -1.0f); }
// Recognises a varied aim by its z alone: such points lie nearer the net than -0.9, while the
// backhand and forehand points above all have z of -1.0 or less.
bool inShortVaries(const Vec3& p) { return p.z > -0.9f; }

class ReturnPlane : public shots_test::ShotScene {
protected:
    // Hides the base version so that every load in these tests also attaches the return behaviour
    // to the ball and a new inbox to the opponent's paddle. The new inbox starts with empty
    // counts, which the exact sound counts below depend on.
    void load(const std::string& scene) {
        ShotScene::load(scene);
        family = ball->addComponent<PingPong_Behaviour_T>();
        inbox = engine->scene().find(tags::kBatAI)->addComponent<opponent_test::Inbox>(
            std::initializer_list<const char*>{messages::kBatAISound});
    }
    // The base set-up has to come first. The load after it goes through this class's version,
    // which is what fills in family and inbox.
    void SetUp() override {
        ShotScene::SetUp();
        load(scenes::kStandardMatch);
    }
    // Both pointers are assigned again by every load, so a copy taken before a load must not be
    // used after it.
    PingPong_Behaviour_T* family = nullptr;
    opponent_test::Inbox* inbox = nullptr;
};

// Calls the collision handler thousands of times without running a frame and compares how often
// each flag and each group of aim points turns up with the expected odds. Changing the number or
// order of random draws in the return changes the sequence but should keep the rates within
// tolerance.
TEST_F(ReturnPlane, PlacementOddsPerLegendOverSeededDraws) {
    struct Row {
        const char* scene;
        // The x at which the ball arrives. Two pairs of rows sit on either side of a limit: 0.29
        // still allows an Oken forehand and 0.3 does not, -0.31 allows a Lustro forehand and -0.3
        // does not.
        float bx;
        // The three rates need not add up to 1, because both flags can be up together. For Vorn a
        // flag stays up until a draw of 0 clears both: with three equal draws its rate f satisfies
        // f = 1/3 + f/3, so f = 1/2. Neither is up after a third of the returns, which leaves both
        // up after another third.
        double fh, bh, neither;             // flags after a return
        // These follow from the flag rates. With both Vorn flags up the backhand aim wins, so
        // bhAim is the full 0.5; the forehand stands alone in 1/2 - 1/3 = 1/6 of the returns and
        // three quarters of that is 0.125. For Brisko, half of the 0.75 without a backhand gives
        // 0.375.
        double bhAim, fhOnlyAim, shortAim;  // where "TargetMS" went
    } rows[] = {
        {scenes::kStandardMatch, 0.0f, 0, 0, 1, 0, 0, 0},
        {scenes::kLegendOken, 0.0f, 0.5, 0, 0.5, 0, 0.375, 0},
        {scenes::kLegendOkenEasy, 0.29f, 0.5, 0, 0.5, 0, 0.375, 0},
        {scenes::kLegendOken, 0.3f, 0, 0, 1, 0, 0, 0},  // only balls arriving left of 0.3
        {scenes::kLegendGrolt, 0.5f, 0, 0.5, 0.5, 0.5, 0, 0},
        {scenes::kLegendVorn, 0.0f, 0.5, 0.5, 1.0 / 3, 0.5, 0.125, 0},  // sticky until a 0 draw
        {scenes::kLegendLustro, -0.31f, 1.0 / 3, 0, 2.0 / 3, 0, 0.25, 0},
        {scenes::kLegendLustroEasy, -0.3f, 0, 0, 1, 0, 0, 0},
        {scenes::kLegendBrisko, 0.0f, 0, 0.25, 0.75, 0.25, 0, 0.375},
    };
    constexpr int kReturns = 6000;
    constexpr double kTolerance = 0.025;  // about four standard errors at p = 1/2
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.scene) + " bx=" + std::to_string(r.bx));
        load(r.scene);
        // Seeding inside the loop gives each row the same starting point, so adding or removing a
        // row does not alter the draws of the others.
        eng::Random::initState(777);
        eng::GameObject* aim = engine->scene().find("TargetMS");
        int fh = 0, bh = 0, neither = 0, bhAim = 0, fhOnly = 0, shortAim = 0;
        for (int i = 0; i < kReturns; ++i) {
            ball->transform().setPosition({r.bx, 1.0f, 2.4f});
            plane->onCollisionEnter(collisionWith(*ball));
            // The flags are read after the return, which does not clear them; for Vorn they carry
            // over into the next return.
            fh += plane->FH;
            bh += plane->BH;
            neither += !plane->FH && !plane->BH;
            const Vec3 p = aim->transform().position();
            bhAim += inBackhandTable(p);
            fhOnly += inForehandOnly(p);
            shortAim += inShortVaries(p);
        }
        auto rate = [](int n) { return static_cast<double>(n) / kReturns; };
        EXPECT_NEAR(rate(fh), r.fh, kTolerance);
        EXPECT_NEAR(rate(bh), r.bh, kTolerance);
        EXPECT_NEAR(rate(neither), r.neither, kTolerance);
        EXPECT_NEAR(rate(bhAim), r.bhAim, kTolerance);
        EXPECT_NEAR(rate(fhOnly), r.fhOnlyAim, kTolerance);
        EXPECT_NEAR(rate(shortAim), r.shortAim, kTolerance);
        // One sound per return, whichever aim was drawn. The exact count holds because load() gave
        // this row a new inbox.
        EXPECT_EQ(inbox->counts[messages::kBatAISound], kReturns);
        EXPECT_LT(body->velocity().z, 0.0f);
    }
}

// Checks the plan alone, with no ball and no draw: the flags are written straight into the plane
// and aimPlan() is read back.
TEST_F(ReturnPlane, AimPlanFollowsTheFlagsInOrder) {
    struct Row {
        const char* name;
        // The braces below fill the flags in the order Oken, Grolt, Vorn, Lustro, Brisko, so
        // reordering the members of LegendFlags would silently change what the rows mean.
        LegendFlags legend;
        bool fh, bh;
        // The order matters: where a plan holds two aims, the later one takes the place of the
        // earlier. Forehand then Backhand ends on the backhand.
        std::vector<Aim> aims;
    } rows[] = {
        {"standard", {}, false, false, {Aim::Default}},
        {"standard ignores stray FH", {}, true, false, {Aim::Default}},
        {"Oken forehand", {true, false, false, false, false}, true, false, {Aim::Forehand}},
        {"Oken default", {true, false, false, false, false}, false, false, {Aim::Default}},
        {"Grolt backhand", {false, true, false, false, false}, false, true, {Aim::Backhand}},
        {"Vorn both: backhand acquired last", {false, false, true, false, false}, true, true, {Aim::Forehand, Aim::Backhand}},
        {"Vorn neither", {false, false, true, false, false}, false, false, {Aim::Default}},
        {"Lustro forehand", {false, false, false, true, false}, true, false, {Aim::Forehand}},
        {"Brisko varies replaces default", {false, false, false, false, true}, false, false, {Aim::Default, Aim::Varies}},
        {"Brisko backhand replaces default", {false, false, false, false, true}, false, true, {Aim::Default, Aim::Backhand}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // All seven flags are written for every row. The scene is not loaded again in this loop,
        // so a flag left out here would keep its value from the row before.
        plane->Oken = r.legend.Oken;
        plane->Grolt = r.legend.Grolt;
        plane->Vorn = r.legend.Vorn;
        plane->Lustro = r.legend.Lustro;
        plane->Brisko = r.legend.Brisko;
        plane->FH = r.fh;
        plane->BH = r.bh;
        const auto plan = plane->aimPlan();
        // Only the first count entries belong to the plan, so the comparison stops there.
        // Comparing as vectors checks both the length and the order.
        EXPECT_EQ(std::vector<Aim>(plan.aims.begin(), plan.aims.begin() + plan.count), r.aims);
    }
}

// The heights sit right at the limits: below 0.8 the ball goes back at 30 degrees, from 0.8 up to
// but not including 1.1 at 20, and from 1.1 at 14. So 0.79 and 0.8 differ, as do 1.09 and 1.1.
TEST_F(ReturnPlane, ArrivalHeightSetsTheReturnAngleAndIsClearedAfter) {
    struct Row {
        float y;
        float angle;
    } rows[] = {{0.79f, 30.0f}, {0.8f, 20.0f}, {1.09f, 20.0f}, {1.1f, 14.0f}, {1.4f, 14.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.y);
        ball->transform().setPosition({0.1f, r.y, 2.4f});
        // The ball comes in falling and moving towards +z, so the upward angles checked below
        // cannot be left over from before the return.
        body->setVelocity({0.3f, -1.0f, 5.0f});
        plane->onCollisionEnter(collisionWith(*ball));
        EXPECT_FLOAT_EQ(family->LaunchAngle, r.angle);
        EXPECT_NEAR(shots_test::elevationDegrees(body->velocity()), r.angle, 0.01f);
        // A height flag still up after the return would be carried to the next ball, and a high
        // ball could then get the angle of a low one.
        EXPECT_FALSE(plane->incomingBallLow);
        EXPECT_FALSE(plane->incomingBallMidheight);
        // The aim is read only now because the return itself places "TargetMS"; the flight has to
        // pass through the new position.
        expectFlightThrough(engine->scene().find("TargetMS")->transform().position(), gravityY());
    }
}

TEST_F(ReturnPlane, OnlyAnAllowedPlaneReturnsOnlyTheLiveBall) {
    struct Row {
        const char* name;
        bool allowed;
        const char* tag;
        bool returned;
    } rows[] = {
        {"allowed live ball", true, tags::kPingPongBall, true},
        {"blocked", false, tags::kPingPongBall, false},
        {"bypass ball after a miss draw", true, tags::kPingPongBypass, false},
        {"practice ball", true, tags::kPingPongBallP, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh scene per row gives a new inbox, so the expected count of 0 or 1 belongs to this
        // row alone.
        load(scenes::kStandardMatch);
        ball->setTag(r.tag);
        ball->transform().setPosition({0.0f, 1.2f, 2.4f});
        plane->isAllowedTrigger = r.allowed;
        body->setVelocity({0, 0, 5});
        plane->onCollisionEnter(collisionWith(*ball));
        // The ball starts at z speed 5, so a negative value can only come from a return. Both
        // sides are bools, which makes the blocked rows check that the ball keeps its direction.
        EXPECT_EQ(body->velocity().z < 0, r.returned);
        EXPECT_EQ(inbox->counts[messages::kBatAISound], r.returned ? 1 : 0);
    }
}

TEST_F(ReturnPlane, PlainLegendAndSmashReturnsAimOnThePlayersHalf) {
    // The three returns share one object, but each row calls the handler of its own behaviour
    // directly, so the others do not react to that contact.
    auto* plain = plane->gameObject().addComponent<PlaneAI_Trigger>();
    auto* legend = plane->gameObject().addComponent<PlaneAI_Trigger_II>();
    auto* smash = plane->gameObject().addComponent<PlaneAI_Trigger_IV>();
    ball->addComponent<PingPong_Behaviour_L>();
    ball->addComponent<PingPong_Behaviour_SM>();
    struct Row {
        const char* name;
        // Inside a row this name means the behaviour under test, while the fixture's member of the
        // same name is still the rally plane used above.
        eng::Behaviour* plane;
        // Written to the smash plane in every row. It is false in the first two rows, which still
        // return the ball, so those returns do not depend on it.
        bool smashAllowed;
        bool returned;
        // NaN compares unequal to everything, so it has to be detected with isnan. The 0 in the
        // blocked row is never compared, as the loop moves on before the elevation check.
        float elevation;  // NaN: flat (downwards)
    } rows[] = {
        {"PlaneAI_Trigger", plain, false, true, 14.0f},
        {"PlaneAI_Trigger_II", legend, false, true, 14.0f},
        {"PlaneAI_Trigger_IV allowed", smash, true, true, NAN},
        {"PlaneAI_Trigger_IV blocked", smash, false, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        smash->isAllowedTrigger = r.smashAllowed;
        ball->transform().setPosition({0.0f, 1.3f, 1.2f});
        // The upward speed of 2 makes the flat smash visible: its check demands a vertical speed
        // of zero or less, which an untouched ball would fail.
        body->setVelocity({0, 2, 5});
        r.plane->onCollisionEnter(collisionWith(*ball));
        if (!r.returned) {
            EXPECT_FLOAT_EQ(body->velocity().z, 5.0f);
            // With no return there is no new aim to check, so the remaining expectations are
            // skipped.
            continue;
        }
        const Vec3 v = body->velocity();
        EXPECT_LT(v.z, 0.0f);
        if (std::isnan(r.elevation)) EXPECT_LE(v.y, 0.0f);
        else EXPECT_NEAR(shots_test::elevationDegrees(v), r.elevation, 0.01f);
        const Vec3 aim = engine->scene().find("TargetMS")->transform().position();
        EXPECT_LT(aim.z, 0.0f);
        EXPECT_LT(std::abs(aim.x), court::kTableHalfWidth);
    }
}

/// The rally plane in its pose with a real table: the ball flies from the player's return into
/// the plane and comes back down on the player's half.
class ReturnFlight : public ReturnPlane {
protected:
    // Adds real colliders to the scene, so the contacts in these tests come from the physics steps
    // and not from direct calls to the handler.
    void SetUp() override {
        ReturnPlane::SetUp();
        eng::Scene& s = engine->scene();
        table = s.createGameObject("Table");
        table->setTag(tags::kTable);
        // The box is 0.04 thick and centred on its position, so lowering it by half of that puts
        // its upper face exactly at kTableTopY.
        table->transform().setPosition({0, court::kTableTopY - 0.02f, 0});
        auto* top = table->addComponent<eng::BoxCollider>();
        top->setSize({2 * court::kTableHalfWidth, 0.04f, 2 * court::kTableHalfLength});
        top->setMaterial(eng::PhysicMaterial::make(0.9f, 0.2f));
        recorder = table->addComponent<opponent_test::ContactRecorder>();

        eng::GameObject& p = plane->gameObject();
        auto* box = p.addComponent<eng::BoxCollider>();
        box->setSize({3.0f, 0.02f, 2.0f});  // thin along the plane's normal (local +y)
        // The plane is posed while its box is off and switched on last, so it becomes solid only
        // in its final place.
        box->setEnabled(false);
        p.addComponent<OnPlaneAICol>()->awake();
        p.addComponent<OffPlaneAICol>()->awake();
        p.addComponent<ManeuverPlaneforAI>();
        p.sendMessage(messages::kManeuverPlaneAIRA);
        p.sendMessage(messages::kOnPlaneAICol);

        ball->addComponent<eng::SphereCollider>()->setRadius(court::kBallRadius);
        ball->getComponent<eng::SphereCollider>()->setMaterial(eng::PhysicMaterial::make(0.9f, 0.2f));
        body->setUseGravity(true);
        // At 4 m/s the ball covers 0.08 m in a 0.02 s step, four times the thickness of the plane.
        // Checking only the end of each step could let it pass through without a contact.
        body->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    }
    /// The player's return, from over the net towards the opponent's end.
    void playerReturn(float x, float vy) {
        // There is no sideways speed, so the ball reaches the plane at the x given here. From z =
        // 0.9 to the plane's centre at 2.47 it needs roughly 0.4 s.
        ball->transform().setPosition({x, 1.0f, 0.9f});
        body->setVelocity({0.0f, vy, 4.0f});
    }
    eng::GameObject* table = nullptr;
    opponent_test::ContactRecorder* recorder = nullptr;
};

TEST_F(ReturnFlight, BallReachingTheRallyPlaneLandsOnThePlayersHalf) {
    struct Row {
        float x, vy;
    } rows[] = {{0.0f, 2.0f}, {0.4f, 1.0f}, {-0.5f, 2.6f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.x) + ", " + std::to_string(r.vy));
        // The recorder keeps the first contact until it is reset. Without this the loop below
        // would end at once in the second row.
        recorder->touched = false;
        playerReturn(r.x, r.vy);
        Vec3 launchedFrom, launchVelocity;
        bool launched = false;
        // Runs for at most 180 frames, 3 s, and stops at the first contact with the table so that
        // later bounces do not matter.
        for (int i = 0; i < 180 && !recorder->touched; ++i) {
            engine->frame();
            // The z speed turns negative only once the plane has sent the ball back. Position and
            // velocity are taken after the same frame, so together they describe one point of the
            // arc.
            if (!launched && body->velocity().z < 0) {
                launched = true;
                launchedFrom = ball->transform().position();
                launchVelocity = body->velocity();
            }
        }
        // These two are assertions because the launch values and the contact point used below have
        // no meaning if either event did not happen.
        ASSERT_TRUE(launched);
        ASSERT_TRUE(recorder->touched);
        EXPECT_EQ(inbox->counts[messages::kBatAISound], 1);
        inbox->counts.clear();
        const Vec3 at = recorder->where;
        EXPECT_LT(at.z, 0.0f);
        EXPECT_GT(at.z, -court::kTableHalfLength);
        EXPECT_LT(std::abs(at.x), court::kTableHalfWidth);
        // Where the solved arc meets the table top (one aim point lies below it); the stepped
        // flight runs a few centimetres under the arc.
        const float g = gravityY();
        // The recorder stores the ball's centre, so the arc is followed down to the height of a
        // resting ball's centre and not to the table top itself.
        const float dy = court::kBallRestY - launchedFrom.y;
        // Solves dy = v t + g t^2 / 2 for the later crossing, on the way down. As g is negative,
        // the minus sign before the root gives the positive time: v = 2, g = -10 and dy = -0.3
        // give (-2 - 3.16) / -10 = 0.52 s, while a plus sign would give -0.12.
        const float t = (-launchVelocity.y - std::sqrt(launchVelocity.y * launchVelocity.y + 2 * g * dy)) / g;
        const Vec3 onTable = launchedFrom + launchVelocity * t;
        EXPECT_NEAR(at.x, onTable.x, 0.08f);
        EXPECT_NEAR(at.z, onTable.z, 0.12f);
    }
}

// The counterpart to the landing test: same scene and same first shot, with only the plane's box
// turned off. Passing z = 2.6 puts the ball beyond the plane's centre at 2.47.
TEST_F(ReturnFlight, SwitchedOffPlaneLetsTheBallPass) {
    plane->gameObject().sendMessage(messages::kOffPlaneAICol);
    playerReturn(0.0f, 2.0f);
    for (int i = 0; i < 60; ++i) engine->frame();
    EXPECT_GT(ball->transform().position().z, 2.6f);
    EXPECT_FALSE(recorder->touched);
    EXPECT_EQ(inbox->counts[messages::kBatAISound], 0);
}

}  // namespace
