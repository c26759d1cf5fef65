/*
 * Checks how bodies move: bounce height, stopping at thin surfaces, gravity, forces and spin. Most
 * tests place a ball, run the clock and compare velocity or position with values worked out from
 * simple mechanics, with margins for the stepping. Where bounces matter, time runs one frame at a
 * time and a bounce is seen as vertical velocity turning from down to up. Event counters confirm
 * that the contacts seen in the motion were also reported.
 */
#include <cmath>

#include "PhysicsFixture.h"

namespace eng::test {

namespace {
using Motion = PhysicsFixture;

// Apex of the ball's bottom after its first bounce, and how many bounces/enters happened by then.
struct BounceResult {
    float apex = 0;
    int enters = 0;
};

// Runs until the first rebound has peaked or the time is up. If the ball never turns upwards, apex
// stays 0. Tests use the result to check both the height and the number of contacts up to that
// point.
BounceResult dropOnto(Motion& f, GameObject* ball, float surfaceY, float seconds) {
    BounceResult r;
    bool bounced = false;
    float prevVy = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        f.runSeconds(1.0 / 60.0);
        Vec3 v = ball->getComponent<Rigidbody>()->velocity();
        // Height of the ball's lowest point above the surface, so the radius does not count
        // towards the rebound.
        float bottom = ball->transform().position().y - kBallRadius - surfaceY;
        // Set once the ball first moves up. Before that the drop height of 0.3 m would be taken as
        // the apex.
        if (v.y > 0) bounced = true;
        if (bounced) r.apex = std::fmax(r.apex, bottom);
        // Stops where the velocity turns from up to down. Running on would let the second bounce
        // add to the enter count.
        if (bounced && prevVy > 0 && v.y <= 0) break;  // apex passed
        prevVy = v.y;
    }
    r.enters = ball->getComponent<EventCounter>()->collisionEnter;
    return r;
}
}  // namespace

TEST_F(Motion, DropOnTableMaterialReboundsToAbout023m) {
    box("Table", {0, -0.05f, 0}, {3, 0.1f, 3});
    GameObject* b = ball({0, 0.3f + kBallRadius, 0});
    BounceResult r = dropOnto(*this, b, 0.0f, 2.0f);
    // 0.875² * 0.3 m is about 0.23 m.
    EXPECT_NEAR(r.apex, 0.23f, 0.015f);
    EXPECT_EQ(r.enters, 1);
}

TEST_F(Motion, CollisionEnterOncePerBounce) {
    GameObject* table = box("Table", {0, -0.05f, 0}, {3, 0.1f, 3});
    GameObject* b = ball({0, 0.3f + kBallRadius, 0});
    int bounces = 0;
    float prevVy = 0;
    for (int i = 0; i < 90; ++i) {  // 1.5 s: several bounces, the ball still lively
        runSeconds(1.0 / 60.0);
        float vy = body(b).velocity().y;
        // Counts the change from falling to rising between two frames, independently of the events
        // it is compared with.
        if (prevVy < 0 && vy > 0) ++bounces;
        prevVy = vy;
    }
    ASSERT_GE(bounces, 3);
    EXPECT_EQ(counter(b).collisionEnter, bounces);
    EXPECT_EQ(counter(table).collisionEnter, bounces);
    // The loop may end while the last contact is still open, so one exit may be outstanding.
    EXPECT_GE(counter(b).collisionExit, bounces - 1);
    // Seen from the ball, the table pushes up; the ball arrived falling.
    const Collision& c = counter(b).lastEnter;
    EXPECT_EQ(c.gameObject, table);
    // The table has a collider but no body.
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_NEAR(c.getContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(c.getContact(0).point.y, 0.0f, 0.01f);
    // The ball comes down with negative y, so a positive value means the table's velocity minus
    // the ball's.
    EXPECT_GT(c.relativeVelocity.y, 0.5f);
}

struct TunnelCase {
    const char* name;
    bool plane;
    Vec3 velocity;
};

class Tunnelling : public PhysicsFixture, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(Tunnelling, FastBallDoesNotPassThinSurface) {
    const TunnelCase& tc = GetParam();
    // Surface at y = 0 (2 cm box or zero-thickness plane); the ball starts 0.5 m above.
    GameObject* surface = tc.plane ? plane({0, 0, 0}, {4, 4}) : box("Thin", {0, -0.01f, 0}, {4, 0.02f, 4});
    GameObject* b = ball({0, 0.5f, 0}, tc.velocity, false);
    // In 0.2 s a ball at 20 m/s would travel 4 m from a height of 0.5 m. Looking after each frame
    // names the one in which it got through.
    for (int i = 0; i < 12; ++i) {
        runSeconds(1.0 / 60.0);
        ASSERT_GT(b->transform().position().y, 0.0f) << tc.name << " frame " << i;
    }
    // Without gravity the ball does not come back after its bounce, so one contact is the right
    // count.
    EXPECT_EQ(counter(b).collisionEnter, 1) << tc.name;
    EXPECT_EQ(counter(surface).collisionEnter, 1) << tc.name;
    EXPECT_GT(body(b).velocity().y, 0.0f) << tc.name << ": bounced back";
}

INSTANTIATE_TEST_SUITE_P(Surfaces, Tunnelling,
                         ::testing::Values(TunnelCase{"box 20 m/s", false, {0, -20, 0}},
                                           TunnelCase{"box 30 m/s slanted", false, {6, -30, 4}},
                                           TunnelCase{"plane 20 m/s", true, {0, -20, 0}},
                                           TunnelCase{"plane 30 m/s slanted", true, {-5, -30, 8}}),
                         [](const auto& info) {
                             // Test names may hold just letters, digits and underscores, so "box
                             // 20 m/s" becomes "box_20_m_s". The cast is needed because isalnum is
                             // undefined for negative char values.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(Motion, FastBallStopsAtThinWallLikeTheNet) {
    GameObject* net = box("Net", {0, 0.5f, 0}, {2, 1, 0.02f});
    GameObject* b = ball({0, 0.5f, -0.5f}, {0, 0, 20}, false);
    // Unhindered, the ball would reach z = 3.5 in this time; the wall is 0.02 m thick, a twentieth
    // of one step's travel.
    for (int i = 0; i < 12; ++i) runSeconds(1.0 / 60.0);
    EXPECT_LT(b->transform().position().z, 0.0f);
    EXPECT_EQ(counter(net).collisionEnter, 1);
}

TEST_F(Motion, NonFiniteLaunchIsRefusedAndLogged) {
    GameObject* b = ball({0, 1, 0}, {1, 2, 3}, false);
    Log::clear();
    body(b).setVelocity({std::nanf(""), 0, 0});
    body(b).addForce({INFINITY, 0, 0}, ForceMode::Impulse);
    // One bad component refuses the whole vector: y and z keep their old values too.
    EXPECT_EQ(body(b).velocity(), Vec3(1, 2, 3));
    EXPECT_GE(Log::count("non-finite"), 2);
    runSeconds(0.1);
    EXPECT_TRUE(b->transform().position().isFinite());
    // Later steps must not pick up the refused force either.
    EXPECT_NEAR(body(b).velocity().x, 1.0f, 1e-4f);
}

TEST_F(Motion, GravityIsSettableAndTheSwitchHoldsABody) {
    EXPECT_EQ(Physics::gravity(), Vec3(0, -9.81f, 0));
    Physics::setGravity({0, -2, 0});
    GameObject* falling = ball({0, 10, 0});
    GameObject* floating = ball({1, 10, 0}, {}, false);
    runSeconds(1.0);
    // One second at -2 m/s² gives -2 m/s.
    EXPECT_NEAR(body(falling).velocity().y, -2.0f, 0.05f);
    EXPECT_NEAR(floating->transform().position().y, 10.0f, 1e-4f);
}

TEST_F(Motion, ForcesByModeAndDefaults) {
    GameObject* go = createGameObject("Body");
    auto* rb = go->addComponent<Rigidbody>();
    EXPECT_EQ(rb->mass(), 1.0f);
    EXPECT_EQ(rb->drag(), 0.0f);
    EXPECT_FLOAT_EQ(rb->angularDrag(), 0.05f);
    EXPECT_EQ(rb->maxAngularVelocity(), 7.0f);
    rb->setUseGravity(false);
    // A mass other than 1 makes the force modes tell apart: an impulse is divided by it, a
    // velocity change is not.
    rb->setMass(2.0f);
    go->transform().setRotation(Quat::euler(0, 90, 0));  // local +z is world +x
    rb->addRelativeForce({0, 0, 4}, ForceMode::Impulse);  // 4 N·s on 2 kg: 2 m/s along +x
    rb->addForce({0, 1, 0}, ForceMode::VelocityChange);
    runSeconds(0.02);
    EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-4f);
}

TEST_F(Motion, ConstantRelativeTorqueSpinsUpToTheLimit) {
    GameObject* b = ball({0, 1, 0}, {}, false);
    auto* cf = b->addComponent<ConstantForce>();
    // Solid ball: I = 0.4 m r² = 4.32e-7 kg·m², so 2e-6 N·m gives about 4.6 rad/s².
    cf->relativeTorque = {0, 0, 2e-6f};
    runSeconds(0.1);
    float early = body(b).angularVelocity().z;
    // 4.6 rad/s² for 0.1 s gives 0.46 rad/s.
    EXPECT_NEAR(early, 0.46f, 0.05f);
    // With no limit the spin would reach about 14 rad/s, twice the default maximum of 7.
    runSeconds(3.0);
    EXPECT_LE(body(b).angularVelocity().magnitude(), 7.0f + 1e-4f);
    EXPECT_GT(body(b).angularVelocity().magnitude(), 6.95f);  // held at the limit (less a little drag)
}

TEST_F(Motion, CodeMovedCollidersAreSyncedBeforeTheStep) {
    GameObject* wall = box("Wall", {0, 0, 5}, {4, 4, 0.2f});
    GameObject* b = ball({0, 0, 0}, {}, false);
    runSeconds(0.05);
    // The wall now spans z from -0.1 to 0.1 with the ball at its centre. It has no body, so the
    // contact can be found just if the new transform is copied into the physics world before the
    // step.
    wall->transform().setPosition({0, 0, 0});  // moved onto the resting ball by code
    runSeconds(0.05);
    EXPECT_EQ(counter(b).collisionEnter, 1);
}

}  // namespace eng::test
