/*
 * Sends balls through triggers and onto boxes, and checks how many enter, stay and exit events
 * reach both sides. Scenes come from PhysicsFixture, whose EventCounter on the shapes tallies the
 * callbacks. The tests run some time, read the counters, change layers, colliders or active state,
 * and then run and read again. Events are produced in fixed steps of 0.02 s, so changes become
 * visible after a step and a fast ball can cross a whole trigger within one.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <cmath>

namespace eng::test {

namespace {
using Events = PhysicsFixture;
}

struct PassCase {
    const char* name;
    float speed;      // m/s along +z
    float thickness;  // trigger depth along z, m
};

class TriggerPass : public PhysicsFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TriggerPass, EnterStayExitOnceEachOnBothSides) {
    const PassCase& pc = GetParam();
    GameObject* zone = box("Zone", {0, 0, 0}, {1, 1, pc.thickness}, true);
    // Disabled behaviours still hear about triggers.
    counter(zone).setEnabled(false);
    // Without gravity the ball flies straight along z, so its path depends on speed alone.
    GameObject* b = ball({0, 0, -1}, {0, 0, pc.speed}, false);
    // Long enough for 2.5 m of travel, from z = -1 to about 1.5, plus 0.1 s for the exit to be
    // reported. The slow case runs 1.35 s.
    runSeconds(2.5 / pc.speed + 0.1);
    for (GameObject* go : {zone, b}) {
        EventCounter& c = counter(go);
        EXPECT_EQ(c.triggerEnter, 1) << pc.name << " " << go->name();
        EXPECT_EQ(c.triggerExit, 1) << pc.name << " " << go->name();
        EXPECT_EQ(c.collisionEnter, 0) << pc.name;
    }
    EXPECT_EQ(counter(zone).lastOther, b->getComponent<Collider>());
    // A stay is demanded just where one step's travel is shorter than the trigger. At 2 m/s that
    // is 0.04 m against 0.3 m; at 20 m/s it is 0.4 m against 0.05 m, and the ball may never be
    // inside at a step.
    if (pc.speed * Time::kFixedStep < pc.thickness) {
        EXPECT_GE(counter(b).triggerStay, 1) << pc.name;
    }
    EXPECT_GT(b->transform().position().z, 1.0f) << "triggers never push";
}

INSTANTIATE_TEST_SUITE_P(Speeds, TriggerPass,
                         ::testing::Values(PassCase{"slow", 2.0f, 0.3f}, PassCase{"fast_thin", 20.0f, 0.05f},
                                           PassCase{"very_fast", 40.0f, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(TriggerPass, ABallWithASolidAndATriggerSphereEntersAndExitsOnce) {
    const PassCase& pc = GetParam();
    GameObject* zone = box("Zone", {0, 0, 0}, {1, 1, pc.thickness}, true);
    GameObject* b = ball({0, 0, -1}, {0, 0, pc.speed}, false);
    auto* halo = b->addComponent<SphereCollider>();
    // Wider than the 0.02 m ball, so the halo touches the zone first and leaves it last. The two
    // overlapping pairs must still be reported as one enter and one exit per object.
    halo->setRadius(0.03f);
    halo->setIsTrigger(true);
    runSeconds(2.5 / pc.speed + 0.1);
    for (GameObject* go : {zone, b}) {
        EXPECT_EQ(counter(go).triggerEnter, 1) << pc.name << " " << go->name();
        EXPECT_EQ(counter(go).triggerExit, 1) << pc.name << " " << go->name();
    }
}

TEST_F(Events, InactiveObjectsGetNothingAndStaticPairsNeedABody) {
    GameObject* zone = box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    GameObject* staticBox = box("Static", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    GameObject* b = ball({0, 0, 0}, {}, false);
    GameObject* holder = createGameObject("Holder");
    holder->setActive(false);
    // Covers two fixed steps, enough for the overlaps to be found and reported.
    runSeconds(0.05);
    EXPECT_EQ(counter(zone).triggerEnter, 1);
    EXPECT_EQ(counter(staticBox).triggerEnter, 0) << "static geometry never pairs with triggers";
    EXPECT_EQ(counter(staticBox).collisionEnter, 1) << "the ball overlaps the box";
    b->setActive(false);
    runSeconds(0.05);
    EXPECT_EQ(counter(zone).triggerExit, 0) << "an object leaving the world sends no exit";
    EXPECT_EQ(counter(b).triggerEnter, 1);
}

TEST_F(Events, ColliderDisabledAndEnabledInsideAVolumeEntersAgain) {
    GameObject* zone = box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    GameObject* b = ball({0, 0, 0}, {}, false);
    runSeconds(0.05);
    ASSERT_EQ(counter(zone).triggerEnter, 1);
    b->getComponent<Collider>()->setEnabled(false);
    runSeconds(0.05);
    // Taken after the collider has been off for a while, so the comparison below sees just the
    // stays that come later.
    int staysWhileOff = counter(zone).triggerStay;
    runSeconds(0.05);
    EXPECT_EQ(counter(zone).triggerStay, staysWhileOff);
    b->getComponent<Collider>()->setEnabled(true);
    runSeconds(0.05);
    // Switching the collider back on counts as a fresh entry, although the ball never moved.
    EXPECT_EQ(counter(zone).triggerEnter, 2);
    EXPECT_EQ(counter(b).triggerEnter, 2);
}

TEST_F(Events, IgnoreTableMidOverlapStopsAndRestartsAtTheNextStep) {
    GameObject* zone = box("Zone", {0, 0, 0}, {1, 1, 1}, true);
    zone->setLayer(8);
    GameObject* b = ball({0, 0, 0}, {}, false);
    b->setLayer(9);
    runSeconds(0.05);
    ASSERT_EQ(counter(zone).triggerEnter, 1);

    Physics::ignoreLayerCollision(8, 9, true);
    // Asked with the layers swapped, because the table has to hold for both orders.
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(9, 8));
    // Steps the world directly, so the exit must come in exactly one step. A frame of 1/60 s is
    // shorter than the 0.02 s step and might run none.
    engine.module<PhysicsWorld>().physicsStep(Time::kFixedStep);
    EXPECT_EQ(counter(zone).triggerExit, 1);
    EXPECT_EQ(counter(b).triggerExit, 1);
    int stays = counter(zone).triggerStay;
    runSeconds(0.1);
    EXPECT_EQ(counter(zone).triggerStay, stays);

    Physics::ignoreLayerCollision(8, 9, false);
    engine.module<PhysicsWorld>().physicsStep(Time::kFixedStep);
    EXPECT_EQ(counter(zone).triggerEnter, 2);
    EXPECT_EQ(counter(b).triggerEnter, 2);
}

TEST_F(Events, IgnoredLayersStopPushingAndCollisionEvents) {
    GameObject* table = box("Table", {0, -0.05f, 0}, {3, 0.1f, 3});
    table->setLayer(10);
    GameObject* b = ball({0, kBallRadius, 0});
    b->setLayer(11);
    runSeconds(0.5);
    // The ball starts touching the table and stays on it. Resting contact must not be reported as
    // entering again and again.
    ASSERT_EQ(counter(b).collisionEnter, 1);
    EXPECT_NEAR(b->transform().position().y, kBallRadius, 0.005f) << "resting on the table";
    Physics::ignoreLayerCollision(10, 11);
    // Free fall for 0.5 s covers about 1.2 m, so a height below -0.5 leaves plenty of room.
    runSeconds(0.5);
    EXPECT_EQ(counter(b).collisionExit, 1);
    EXPECT_LT(b->transform().position().y, -0.5f) << "fell through";
}

// Stay and exit follow the volumes, whichever way the ball leaves: like every contact event
// they are read from the poses at the start of the step, so the exit comes in the step after
// the parting (the ball then is at most two steps' travel out), and no stay after that.
struct ExitCase {
    const char* name;
    Vec3 start, velocity;
};

class TriggerLeave : public PhysicsFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(TriggerLeave, ExitOnTheStepTheVolumesPart) {
    const ExitCase& ec = GetParam();
    // Notes how far outside the box the ball is whenever a stay or exit arrives. Both gaps start
    // negative, so a missing exit fails the check for a positive exitGap.
    struct Tracker : Behaviour {
        float lastStayGap = -1, exitGap = -1;
        // Half the size of the "Cube" box made below; the two have to change together.
        Vec3 half{0.25f, 0.06f, 0.25f};
        float gap() const {
            // How far the ball's surface is outside the box (negative: still overlapping).
            Vec3 p = gameObject().transform().position();
            // Distance past the faces on each axis, zero where the centre lies between them. With
            // the centre at x = 0.28 the vector is 0.03 long, and the radius of 0.02 leaves a gap
            // of 0.01. Inside the box the result is minus the radius.
            Vec3 d{std::max(std::fabs(p.x) - half.x, 0.0f), std::max(std::fabs(p.y) - half.y, 0.0f),
                   std::max(std::fabs(p.z) - half.z, 0.0f)};
            return d.magnitude() - kBallRadius;
        }
        void onTriggerStay(Collider&) override { lastStayGap = gap(); }
        void onTriggerExit(Collider&) override { exitGap = gap(); }
    };
    box("Cube", {0, 0, 0}, {0.5f, 0.12f, 0.5f}, true);
    GameObject* b = ball(ec.start, ec.velocity, false);
    auto* t = b->addComponent<Tracker>();
    runSeconds(1.5);
    ASSERT_EQ(counter(b).triggerEnter, 1) << ec.name;
    ASSERT_EQ(counter(b).triggerExit, 1) << ec.name;
    // Distance travelled in one step: 0.03 m for the sideways case, so its last stay may come at
    // most 0.031 m out and its exit at most 0.061 m out.
    const float step = ec.velocity.magnitude() * Time::kFixedStep;
    EXPECT_LE(t->lastStayGap, step + 0.001f) << ec.name << ": a stay after the ball had left";
    EXPECT_GT(t->exitGap, 0.0f) << ec.name;
    EXPECT_LE(t->exitGap, 2 * step + 0.001f) << ec.name << ": exit late by " << t->exitGap - 2 * step << " m";
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerLeave,
                         ::testing::Values(ExitCase{"sideways", {-0.2f, 0, 0}, {1.5f, 0, 0}},
                                           ExitCase{"along", {0, 0, -0.2f}, {0, 0, 2.0f}},
                                           ExitCase{"up", {0, 0, 0}, {0, 1.0f, 0}},
                                           ExitCase{"diagonal", {-0.1f, 0.02f, -0.1f}, {1.2f, 0.3f, 0.9f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace eng::test
