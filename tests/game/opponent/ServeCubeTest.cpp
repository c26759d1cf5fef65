// The serve cubes: each cube's legs by flag (aim point and launch angle), the flag order, the
// resets by the player's paddle and the opponent's plane, a real pass through a cube's volume,
// and the fixed serve spot.
#include <functional>

#include "engine/physics/Physics.h"
#include "game/core/PingPong_Behaviour_S1.h"
#include "game/opponent/PlaneAI_Gen_Trig.h"
#include "game/opponent/ServeSpotTrigger.h"
#include "game/opponent/ServiceCubeAITrig.h"
#include "game/opponent/ServiceCubeAITrigIServ.h"
#include "game/opponent/ServiceCubeMeTrig.h"
#include "game/opponent/ServiceCubeMeTrigIServ.h"
#include "game/player/BatMe_Gen_Trigger.h"
#include "tests/game/opponent/OpponentTestScene.h"

namespace {

using eng::Vec3;
using opponent_test::collisionWith;

// Most tests here call the cubes' handlers directly with a chosen collider; one lets the ball fall
// through a real trigger volume instead.
class ServeCubes : public shots_test::ShotScene {
protected:
    void SetUp() override {
        ShotScene::SetUp();
        rig();
    }
    /// The serve behaviours on the fixture's ball and serve aim objects (again after a load).
    void rig() {
        // Loading a scene replaces the ball and the aim objects, so a test that loads again must
        // call this before using any of the pointers set here. Otherwise they still refer to the
        // previous scene.
        serve = ball->addComponent<PingPong_Behaviour_S1>();
        ballCollider = ball->addComponent<eng::SphereCollider>();
        ballCollider->setRadius(court::kBallRadius);
        aiTrig = serveAIS->addComponent<ServiceCubeAITrig>();
        aiIServ = serveAIS->addComponent<ServiceCubeAITrigIServ>();
        meTrig = serveMS->addComponent<ServiceCubeMeTrig>();
        meIServ = serveMS->addComponent<ServiceCubeMeTrigIServ>();
        // A second object with a collider of its own stands for anything that is not the ball in
        // the tests of ignored contacts.
        stranger = engine->scene().createGameObject("Stranger");
        strangerCollider = stranger->addComponent<eng::SphereCollider>();
    }
    /// The ball as it arrives at a cube: falling onto it.
    void arrive() {
        ball->transform().setPosition({0.1f, 1.0f, 0.5f});
        // Chosen so that a relaunch shows: the ball is falling, moves towards +z and spins, while
        // a leg leaves it rising at a set angle without spin.
        body->setVelocity({0.2f, -2.0f, 3.0f});
        body->setAngularVelocity({1, 2, 3});
    }
    PingPong_Behaviour_S1* serve = nullptr;
    eng::SphereCollider* ballCollider = nullptr;
    ServiceCubeAITrig* aiTrig = nullptr;
    ServiceCubeAITrigIServ* aiIServ = nullptr;
    ServiceCubeMeTrig* meTrig = nullptr;
    ServiceCubeMeTrigIServ* meIServ = nullptr;
    eng::GameObject* stranger = nullptr;
    eng::SphereCollider* strangerCollider = nullptr;
};

// Sets the flags of one cube, lets the ball enter and checks where the aim object was put and how
// the ball leaves. Rows with several flags set fix the priority: A comes before B and B before C,
// so the row with B and C set expects B's aim.
TEST_F(ServeCubes, EachFlagRunsItsLeg) {
    enum Cube { AI, Me, AIServ, MeServ };
    struct Row {
        const char* name;
        Cube cube;
        // The AI and Me cubes have two flags, so c has no effect in their rows.
        bool a, b, c;  // first, second, third flag of that cube
        const char* aimTag;
        // The position the leg must give to the tagged aim object, not one the test sets up
        // beforehand.
        Vec3 aim;
        float elevation;
    } rows[] = {
        {"opponent A bounce onto the player's half", AI, true, false, false, tags::kServeTargetMS, {0, 0.928f, -1.2f}, 30},
        {"opponent B bounce", AI, false, true, false, tags::kServeTargetMS, {-0.3f, 0.928f, -1.19f}, 35},
        {"opponent A wins over B", AI, true, true, false, tags::kServeTargetMS, {0, 0.928f, -1.2f}, 30},
        {"opponent A extension", Me, true, false, false, tags::kServeTargetMSExt, {0.1f, 0.5f, -3.8f}, 25},
        {"opponent B extension", Me, false, true, false, tags::kServeTargetMSExt, {-0.85f, 0.3f, -3.8f}, 30},
        {"player A bounce onto the opponent's half", MeServ, true, false, false, tags::kServeTargetAIS, {0.4f, 0.928f, 0.8f}, 20},
        {"player B bounce", MeServ, false, true, true, tags::kServeTargetAIS, {0.11f, 0.928f, 0.74f}, 20},
        {"player C bounce", MeServ, false, false, true, tags::kServeTargetAIS, {-0.11f, 0.928f, 0.74f}, 20},
        {"player A extension", AIServ, true, true, true, tags::kServeTargetAISExt, {0.51f, 0.7f, 3.41f}, 30},
        {"player B extension", AIServ, false, true, false, tags::kServeTargetAISExt, {2.05f, 0.7f, 3.41f}, 30},
        {"player C extension", AIServ, false, false, true, tags::kServeTargetAISExt, {-2.05f, 0.7f, 3.41f}, 30},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        load(scenes::kStandardMatch);
        // The load has just replaced the objects, so the cubes have to be attached again before
        // their flags are set.
        rig();
        eng::Behaviour* cube = nullptr;
        switch (r.cube) {
            case AI: aiTrig->isAllowedToTrigger = r.a; aiTrig->isAllowedToTriggerB = r.b; cube = aiTrig; break;
            case Me: meTrig->isAllowedToTrigger = r.a; meTrig->isAllowedToTriggerB = r.b; cube = meTrig; break;
            case AIServ:
                aiIServ->isAllowedToTriggerIServA = r.a; aiIServ->isAllowedToTriggerIServB = r.b;
                aiIServ->isAllowedToTriggerIServC = r.c; cube = aiIServ; break;
            case MeServ:
                meIServ->isAllowedToTriggerIServA = r.a; meIServ->isAllowedToTriggerIServB = r.b;
                meIServ->isAllowedToTriggerIServC = r.c; cube = meIServ; break;
        }
        arrive();
        cube->onTriggerEnter(*ballCollider);
        // Looked up after the trigger because the leg moves this object. The same position then
        // serves as the point the flight must pass through.
        const Vec3 aim = eng::GameObject::findWithTag(r.aimTag)->transform().position();
        EXPECT_NEAR(aim.x, r.aim.x, 1e-5f);
        EXPECT_NEAR(aim.y, r.aim.y, 1e-5f);
        EXPECT_NEAR(aim.z, r.aim.z, 1e-5f);
        EXPECT_NEAR(shots_test::elevationDegrees(body->velocity()), r.elevation, 0.01f);
        // The ball arrived with a spin of (1, 2, 3), so a magnitude of zero shows that the leg
        // removed it.
        EXPECT_FLOAT_EQ(body->angularVelocity().magnitude(), 0.0f);
        expectFlightThrough(aim, gravityY());
    }
}

// Covers the two reasons for a cube to stay idle: no flag set although the ball enters, and flags
// set although something else enters. In both cases the ball and the aim objects must stay as they
// were.
TEST_F(ServeCubes, UnarmedCubesAndOtherCollidersChangeNothing) {
    struct Row {
        const char* name;
        // Arming is stored as a function because it has to run after load() and rig(). The lambdas
        // capture this and read the cube pointers when called, so they reach the newly attached
        // cubes.
        std::function<void()> arm;
        bool withBall;
    } rows[] = {
        {"no flag set", [] {}, true},
        {"A set, another collider: B not consulted",
         [this] { aiTrig->isAllowedToTrigger = aiTrig->isAllowedToTriggerB = true;
                             meTrig->isAllowedToTrigger = meTrig->isAllowedToTriggerB = true; }, false},
        {"IServA set, another collider",
         [this] { aiIServ->isAllowedToTriggerIServA = meIServ->isAllowedToTriggerIServA = true;
                             aiIServ->isAllowedToTriggerIServB = meIServ->isAllowedToTriggerIServB = true; }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        load(scenes::kStandardMatch);
        rig();
        r.arm();
        arrive();
        eng::Collider& other = r.withBall ? static_cast<eng::Collider&>(*ballCollider) : *strangerCollider;
        if (!r.withBall) {
            // The other object gets the practice ball's tag and a serve behaviour of its own, so
            // the cubes cannot be staying idle merely because there is nothing to launch.
            stranger->setTag(tags::kPingPongBallP);
            stranger->addComponent<PingPong_Behaviour_S1>();
        }
        // The positions are noted before the triggers so that a cube that moves its aim without
        // launching the ball is noticed too.
        const Vec3 msBefore = serveMS->transform().position(), aisBefore = serveAIS->transform().position();
        // The collider is given to all four cubes, including those the row did not arm.
        for (eng::Behaviour* cube : std::initializer_list<eng::Behaviour*>{aiTrig, meTrig, aiIServ, meIServ})
            cube->onTriggerEnter(other);
        EXPECT_FLOAT_EQ(body->velocity().z, 3.0f);
        EXPECT_FLOAT_EQ(body->angularVelocity().x, 1.0f);
        EXPECT_FLOAT_EQ(serveMS->transform().position().z, msBefore.z);
        EXPECT_FLOAT_EQ(serveAIS->transform().position().z, aisBefore.z);
    }
}

// The two resets are mirror images: the opponent's plane clears the six flags of the player's
// serve, and the player's paddle clears the four of the opponent's. Each must leave the other
// group untouched.
TEST_F(ServeCubes, PaddleAndPlaneContactsClearTheirServesFlags) {
    auto armAll = [this] {
        aiTrig->isAllowedToTrigger = aiTrig->isAllowedToTriggerB = true;
        meTrig->isAllowedToTrigger = meTrig->isAllowedToTriggerB = true;
        // Goes through pointers to the flags, since copies of the bools would leave the cubes
        // unchanged.
        for (auto* c : {&aiIServ->isAllowedToTriggerIServA, &aiIServ->isAllowedToTriggerIServB, &aiIServ->isAllowedToTriggerIServC,
                        &meIServ->isAllowedToTriggerIServA, &meIServ->isAllowedToTriggerIServB, &meIServ->isAllowedToTriggerIServC})
            *c = true;
    };
    auto opponentFlags = [this] {
        // Adding bools counts the flags that are up, from 0 to 4 here and from 0 to 6 for the
        // player's serve.
        return aiTrig->isAllowedToTrigger + aiTrig->isAllowedToTriggerB + meTrig->isAllowedToTrigger + meTrig->isAllowedToTriggerB;
    };
    auto playerFlags = [this] {
        return aiIServ->isAllowedToTriggerIServA + aiIServ->isAllowedToTriggerIServB + aiIServ->isAllowedToTriggerIServC +
               meIServ->isAllowedToTriggerIServA + meIServ->isAllowedToTriggerIServB + meIServ->isAllowedToTriggerIServC;
    };
    auto* paddleReset = engine->scene().createGameObject("Paddle")->addComponent<BatMe_Gen_Trigger>();
    auto* planeReset = plane->gameObject().addComponent<PlaneAI_Gen_Trig>();

    armAll();
    // The contact with another object comes first, while all flags are still up, so a reset that
    // ignores who touched the plane shows as a count below 6.
    planeReset->onCollisionEnter(collisionWith(*stranger));  // not the ball
    EXPECT_EQ(playerFlags(), 6);
    planeReset->onCollisionEnter(collisionWith(*ball));
    EXPECT_EQ(playerFlags(), 0);
    EXPECT_EQ(opponentFlags(), 4);

    // The plane has just cleared the player's flags, so everything is armed again before the
    // paddle's turn.
    armAll();
    paddleReset->onTriggerEnter(*ballCollider);
    EXPECT_EQ(opponentFlags(), 0);
    EXPECT_EQ(playerFlags(), 6);

    // The touched serve crossing "ServeTargetMS" again gets no extension leg.
    meIServ->isAllowedToTriggerIServA = meIServ->isAllowedToTriggerIServB = meIServ->isAllowedToTriggerIServC = false;
    arrive();
    // The paddle cleared both flags of this cube, so the ball passes with its z speed of 3
    // unchanged.
    meTrig->onTriggerEnter(*ballCollider);
    EXPECT_FLOAT_EQ(body->velocity().z, 3.0f);
}

TEST_F(ServeCubes, BallFallingThroughTheCubeVolumeIsRelaunched) {
    // The cube sits where the opponent's serve bounces; its volume takes the ball in.
    serveAIS->transform().setPosition({0.29f, 0.928f, 1.164f});
    auto* volume = serveAIS->addComponent<eng::BoxCollider>();
    volume->setSize({0.3f, 0.1f, 0.3f});
    // As a trigger the box reports the ball without pushing it back. A solid box would bounce it
    // and no trigger would be entered.
    volume->setIsTrigger(true);
    aiTrig->isAllowedToTrigger = true;
    // The volume's upper face is at 0.928 + 0.05 = 0.978, about 0.22 below the ball. Starting at 1
    // m/s and speeding up, the ball is there in under 0.22 s, well inside the 30 frames (0.5 s)
    // allowed.
    ball->transform().setPosition({0.29f, 1.2f, 1.164f});
    body->setUseGravity(true);
    // With no z speed at the start, gravity alone cannot turn z negative. The loop therefore ends
    // early only when the cube has launched the ball towards the player's half.
    body->setVelocity({0, -1.0f, 0});
    for (int i = 0; i < 30 && body->velocity().z >= 0; ++i) engine->frame();
    EXPECT_LT(body->velocity().z, 0.0f);
    const Vec3 aim = serveMS->transform().position();
    // z = -1.2 is the aim of the opponent's A bounce, the one flag armed here.
    EXPECT_NEAR(aim.z, -1.2f, 1e-5f);
}

// The spot needs no flag. It ignores another object and gives the ball the same leg as the
// opponent's A bounce in the table above: 30 degrees through (0, 0.928, -1.2).
TEST_F(ServeCubes, ServeSpotGivesTheFirstLegOfTheTypeAServe) {
    auto* spot = engine->scene().createGameObject("ServeSpot")->addComponent<ServeSpotTrigger>();
    arrive();
    // Passes a contact with something else while the ball is in motion, to show that the spot
    // looks at what touched it before it launches the ball.
    spot->onCollisionEnter(collisionWith(*stranger));
    EXPECT_FLOAT_EQ(body->velocity().z, 3.0f);
    spot->onCollisionEnter(collisionWith(*ball));
    EXPECT_NEAR(shots_test::elevationDegrees(body->velocity()), 30.0f, 0.01f);
    expectFlightThrough({0, 0.928f, -1.2f}, gravityY());
}

}  // namespace
