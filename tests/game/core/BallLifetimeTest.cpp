// The two ways a rally ends (floor contact, leaving the view), the points they award per scene
// kind, the last-chance return, and the rally hit counter and game speed they reset.
#include <cmath>
#include <optional>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PingPong_Behaviour_TSM.h"
#include "game/core/PingPong_Location.h"
#include "game/core/DeadBallRule.h"
#include "game/core/Self_Destruct.h"
#include "game/core/Self_Destruct_For_L.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/player/BatMeLocation.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/profile/Player.h"
#include "BallTestScene.h"

namespace {

using namespace ball_test;

class BallLifetime : public BallScene {
protected:
    // Loading resets the scene, so the profile and the ground are created afterwards, for each
    // case anew. The profile's speed decides the time scale that the end of a rally restores.
    void loadWithProfile(const SceneKind& kind, int speed) {
        load(kind);
        eng::GameObject* saving = tagged(engine->scene(), "Saving", tags::kSaving);
        saving->addComponent<Player>()->speed = speed;
        ground = tagged(engine->scene(), "Ground", tags::kGround);
    }
    // The ball is kinematic and without gravity, so it is still at the given position after the
    // frame that sets its location flags. Both ways of ending a rally are attached, and each test
    // triggers the one it needs.
    eng::GameObject* lifetimeBall(const eng::Vec3& at) {
        eng::GameObject* b = scriptedBall(at);
        b->addComponent<PingPong_Location>();
        floor = b->addComponent<Self_Destruct>();
        lost = b->addComponent<Self_Destruct_For_L>();
        engine->frame();  // the location flags of this position
        return b;
    }
    void touchFloor() {
        // Only the object that was hit is filled in. Calling the handler directly keeps the
        // contact at the chosen z and needs no collider on the ground.
        eng::Collision c;
        c.gameObject = ground;
        floor->onCollisionEnter(c);
    }
    int points(MessageCounter* display, const char* message) const { return display->count(message); }

    eng::GameObject* ground = nullptr;
    Self_Destruct* floor = nullptr;
    Self_Destruct_For_L* lost = nullptr;
};

struct PointCase {
    const SceneKind* kind;
    float z;
    int myPoints, aiPoints;
};

TEST_F(BallLifetime, FloorContactAwardsThePointAgainstTheHalfItFellOn) {
    // The sign of z picks the loser: -0.8 is the player's half and gives the opponent the point,
    // 0.8 gives it to the player, and exactly 0 gives it to nobody. Practice and warm-up scenes
    // award nothing on either half.
    const PointCase cases[] = {
        {&kCareer, -0.8f, 0, 1}, {&kCareer, 0.8f, 1, 0},   {&kLegend, -2.5f, 0, 1},
        {&kLegendEasy, 1.9f, 1, 0}, {&kCareer, 0.0f, 0, 0}, {&kPractice, -0.8f, 0, 0},
        {&kPractice, 0.8f, 0, 0},  {&kZen, -0.8f, 0, 0},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind->label << " at z " << c.z);
        loadWithProfile(*c.kind, 2);
        // Speed 2 restores 0.8, so the scale starts at a different value to make the restoring
        // visible. The hit count of 7 and the enabled reminder serve the same purpose.
        eng::Time::setTimeScale(0.5f);
        eng::GameObject* ball = lifetimeBall({0.2f, 0.02f, c.z});
        counter->HitCounts = 7;
        reminder->setEnabled(true);
        touchFloor();
        touchFloor();  // a second contact of the same ball does nothing
        EXPECT_EQ(points(myScore, messages::kAddToMyScore), c.myPoints);
        EXPECT_EQ(points(aiScore, messages::kAddToAIScore), c.aiPoints);
        // The winner's panel flashes and sounds; the loser's stays quiet.
        EXPECT_EQ(myPanel->count(messages::kScoringColourChange), c.myPoints);
        EXPECT_EQ(aiPanel->count(messages::kPlayScoringSound), c.aiPoints);
        // The request to centre comes only with a point. The resets below and the ball's
        // destruction are expected in every case, including the contact at z 0 that scores
        // nothing.
        EXPECT_FLOAT_EQ(ballNull->requestedCenteringSpeed(), c.myPoints + c.aiPoints > 0 ? 10.0f : 0.0f);
        EXPECT_EQ(counter->HitCounts, 0);
        EXPECT_FALSE(reminder->enabled());
        EXPECT_FALSE(floor->greenLight);
        EXPECT_TRUE(ball->isDestroyed());
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.8f);
    }
}

TEST_F(BallLifetime, GameSpeedRestoredFromTheProfile) {
    // Each speed step takes 0.1 off the full scale, but not below one half: speed 2 gives 0.8,
    // while speed 7 would give 0.3 and is held at 0.5.
    const std::pair<int, float> speeds[] = {{0, 1.0f}, {1, 0.9f}, {2, 0.8f}, {7, 0.5f}};
    for (auto [speed, scale] : speeds) {
        SCOPED_TRACE(speed);
        loadWithProfile(kZen, speed);
        eng::Time::setTimeScale(0.5f);
        lifetimeBall({0, 0.02f, -1});
        touchFloor();
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), scale);
    }
}

TEST_F(BallLifetime, BallFallingOntoTheFloorEndsTheRally) {
    loadWithProfile(kCareer, 0);
    ground->addComponent<eng::BoxCollider>()->setSize({10, 0.2f, 10});
    // The box is 0.2 high and centred at -0.1, so its top face lies at y 0. This ball is built by
    // hand because the scripted one is kinematic and would not fall.
    ground->transform().setPosition({0, -0.1f, 0});
    eng::GameObject* ball = engine->scene().createGameObject("Ball");
    ball->setTag(tags::kPingPongBall);
    ball->transform().setPosition({0.3f, 0.5f, 1.2f});
    ball->addComponent<eng::Rigidbody>()->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
    ball->addComponent<eng::SphereCollider>()->setRadius(0.02f);
    ball->addComponent<PingPong_Location>();
    ball->addComponent<Self_Destruct>();
    // The reference becomes false once the ball is destroyed, which a plain pointer could not show
    // after frames have run.
    eng::Ref<eng::GameObject> alive = ball;
    for (int i = 0; i < 120 && alive; ++i) engine->frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(points(myScore, messages::kAddToMyScore), 1);
    EXPECT_EQ(points(aiScore, messages::kAddToAIScore), 0);
}

// A ball that stops travelling over the table (here bouncing in place on the player's end)
// ends the rally as a floor contact there after two seconds; one still moving does not.
TEST_F(BallLifetime, ABallStillOverTheTableEndsTheRallyAfterTwoSeconds) {
    // Only travel along the table counts as moving. The first ball has 0.8 m/s, all of it
    // vertical, and is still treated as stopped. The second creeps at about 0.07 m/s, which is
    // also too slow, while 0.5 m/s keeps the rally alive.
    struct Case {
        const char* what;
        eng::Vec3 velocity;
        float z;
        int myPoints, aiPoints;
    } cases[] = {
        {"bouncing in place on the player's end", {0, 0.8f, 0}, -1.3f, 0, 1},
        {"creeping on the opponent's half", {0.05f, 0, 0.05f}, 0.9f, 1, 0},
        {"travelling", {0, 0, 0.5f}, -1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadWithProfile(kCareer, 0);
        eng::GameObject* ball = lifetimeBall({0.2f, 1.0f, c.z});
        ball->addComponent<DeadBallRule>();
        auto* body = ball->getComponent<eng::Rigidbody>();
        body->setUseGravity(false);
        eng::Ref<eng::GameObject> alive = ball;
        for (int i = 0; i < 100 && alive; ++i) {  // 1.67 s
            body->setVelocity(c.velocity);
            engine->frame();
        }
        EXPECT_TRUE(alive) << "not before two seconds";
        // These frames bring the total to 140, about 2.33 s, so the two loops lie on either side
        // of the two-second limit.
        for (int i = 0; i < 40 && alive; ++i) {
            body->setVelocity(c.velocity);
            engine->frame();
        }
        EXPECT_EQ(!alive, c.myPoints + c.aiPoints > 0);
        EXPECT_EQ(points(myScore, messages::kAddToMyScore), c.myPoints);
        EXPECT_EQ(points(aiScore, messages::kAddToAIScore), c.aiPoints);
    }
}

/// What a ball leaving the view leads to.
enum class Outcome { Nothing, OpponentPoint, PlayerPoint, LastChanceReturn };

struct LostCase {
    const char* label;
    const SceneKind* kind;
    float z;
    std::optional<float> touchAgo;  ///< seconds since the last touch, none: never touched
    float dx;                       ///< ball x minus the paddle holder's x
    Outcome outcome;
};

class LostBall : public BallLifetime {
protected:
    /// A ball with the player's rally return, and what that return reads.
    eng::GameObject* returnableBall(const eng::Vec3& at) {
        // The target, the opponent's bat and the paddle holder's behaviours are in place before
        // the ball is created. A test that expects no return can use the plain lifetime ball
        // instead.
        eng::Scene& s = engine->scene();
        holder->addComponent<InputControls4StadiumV>();
        holder->addComponent<BatMeLocation>();
        tagged(s, "TargetAIS", tags::kTargetAIS)->transform().setPosition({0, 0.9f, 1.0f});
        tagged(s, "BatAI", tags::kBatAI)->addComponent<BatFollowsBall>();
        eng::GameObject* b = lifetimeBall(at);
        b->addComponent<PingPong_Behaviour_TSM>();
        return b;
    }
};

TEST_F(LostBall, LeavingTheViewEndsTheRallyOrGivesTheLastChanceReturn) {
    // Neighbouring rows differ in what decides the outcome. A touch 0.3 s ago allows a return and
    // one 0.6 s ago does not; 0.2 m from the paddle is near enough in a match and 0.5 m is not,
    // though practice accepts it. Over the opponent's half even a touch 0.1 s ago gives no return.
    const LostCase cases[] = {
        {"match, touched 0.3 s ago, 0.5 m from the paddle", &kCareer, -1.5f, 0.3f, 0.5f, Outcome::OpponentPoint},
        {"practice, touched 0.3 s ago, 0.5 m from the paddle", &kPractice, -1.5f, 0.3f, 0.5f, Outcome::LastChanceReturn},
        {"match, touched 0.3 s ago, near the paddle", &kCareer, -1.5f, 0.3f, 0.2f, Outcome::LastChanceReturn},
        {"legend, touched 0.6 s ago, near the paddle", &kLegend, -1.5f, 0.6f, 0.2f, Outcome::OpponentPoint},
        {"legend, never touched", &kLegendEasy, -1.5f, std::nullopt, 0.0f, Outcome::OpponentPoint},
        {"match, over the opponent's half", &kCareer, 1.5f, 0.1f, 0.0f, Outcome::PlayerPoint},
        {"legend, over the opponent's half", &kLegend, 1.5f, std::nullopt, 0.0f, Outcome::PlayerPoint},
        {"practice, over the opponent's half", &kPractice, 1.5f, std::nullopt, 0.0f, Outcome::Nothing},
        {"practice, not touched", &kPractice, -1.5f, std::nullopt, 0.0f, Outcome::Nothing},
        {"warm-up, not touched", &kZen, -1.5f, 2.0f, 0.0f, Outcome::Nothing},
    };
    for (const LostCase& c : cases) {
        SCOPED_TRACE(c.label);
        loadWithProfile(*c.kind, 0);
        eng::GameObject* ball = returnableBall({holder->transform().position().x + c.dx, 1.0f, c.z});
        // A row without a touch leaves the register as the fresh scene created it.
        if (c.touchAgo) lastTouch->lastTouchTime = eng::Time::time() - *c.touchAgo;
        counter->HitCounts = 3;
        lost->onBecameInvisible();
        const bool returned = c.outcome == Outcome::LastChanceReturn;
        EXPECT_EQ(points(aiScore, messages::kAddToAIScore), c.outcome == Outcome::OpponentPoint ? 1 : 0);
        EXPECT_EQ(points(myScore, messages::kAddToMyScore), c.outcome == Outcome::PlayerPoint ? 1 : 0);
        EXPECT_EQ(aiPanel->count(messages::kScoringColourChange), c.outcome == Outcome::OpponentPoint ? 1 : 0);
        EXPECT_EQ(myPanel->count(messages::kScoringColourChange), c.outcome == Outcome::PlayerPoint ? 1 : 0);
        EXPECT_EQ(ball->isDestroyed(), !returned);
        // A returned ball stays armed so that it can be lost again later, and the hit count of 3
        // survives because the rally goes on.
        EXPECT_EQ(lost->greenLight, returned);
        EXPECT_EQ(lost->_fourthcollision, returned);
        EXPECT_EQ(counter->HitCounts, returned ? 3 : 0);
        if (returned) {
            EXPECT_GT(ballBody->velocity().z, 0.0f) << "sent back towards the opponent";
            EXPECT_EQ(ball->compareTag(tags::kPingPongBallP), c.kind->practice);
        }
    }
}

TEST_F(LostBall, LastChanceReturnOncePerHalfSecond) {
    loadWithProfile(kCareer, 0);
    eng::GameObject* ball = returnableBall({0.1f, 1.0f, -1.5f});
    lastTouch->lastTouchTime = eng::Time::time();
    lost->onBecameInvisible();
    ASSERT_FALSE(ball->isDestroyed());
    // Within the half second: the same ball lost again ends the rally.
    for (int i = 0; i < 10; ++i) engine->frame();
    // The ball is put back within reach and its touch renewed, so distance and touch time would
    // both allow another return. Only the half second since the first one, of which about 0.17 s
    // has passed, can refuse it.
    ball->transform().setPosition({0.1f, 1.0f, -1.5f});
    lastTouch->lastTouchTime = eng::Time::time();
    lost->onBecameInvisible();
    EXPECT_TRUE(ball->isDestroyed());
    EXPECT_EQ(points(aiScore, messages::kAddToAIScore), 1);
}

TEST_F(LostBall, WindowReopensAfterHalfASecond) {
    loadWithProfile(kCareer, 0);
    returnableBall({0.1f, 1.0f, -1.5f});
    lastTouch->lastTouchTime = eng::Time::time();
    lost->onBecameInvisible();
    ASSERT_FALSE(lost->Once);
    // At 60 frames a second, 20 frames are about 0.33 s and the window is still closed. The next
    // 20 bring it to about 0.67 s, past the half second, and both flags flip back.
    for (int i = 0; i < 20; ++i) engine->frame();
    EXPECT_FALSE(lost->Once);
    EXPECT_TRUE(lost->_fourthcollision);
    for (int i = 0; i < 20; ++i) engine->frame();
    EXPECT_TRUE(lost->Once);
    EXPECT_FALSE(lost->_fourthcollision);
}

TEST_F(LostBall, BallFlyingOutOfTheCameraIsLost) {
    loadWithProfile(kCareer, 0);
    eng::GameObject* cam = engine->scene().createGameObject("Camera");
    cam->setTag(tags::kMainCamera);
    cam->transform().setPosition({0, 1.5f, -3.0f});
    cam->addComponent<eng::Camera>();
    eng::GameObject* ball = lifetimeBall({0, 1.0f, -1.0f});
    // Here the engine itself has to report the ball as out of view, so it needs a renderer with
    // bounds and a camera, and one frame in which it is seen first.
    auto* mesh = ball->addComponent<eng::MeshRenderer>();
    mesh->setLocalBounds({eng::Vec3::zero(), eng::Vec3::one() * 0.02f});
    eng::Ref<eng::GameObject> alive = ball;
    engine->frame();  // seen
    // From z -1 the ball moves 0.1 towards the camera each frame and passes it at z -3 after 20
    // frames at the latest. It was never touched, so the opponent gets the point without a
    // last-chance return.
    for (int i = 0; i < 60 && alive; ++i) fly(ball, ball->transform().position() + eng::Vec3{0, 0, -0.1f}, {0, 0, -6});
    EXPECT_FALSE(alive);
    EXPECT_EQ(points(aiScore, messages::kAddToAIScore), 1);
}

}  // namespace
