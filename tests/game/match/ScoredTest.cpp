#include <string>
#include <vector>

#include "../profile/ProfileTestEngine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/match/Scored.h"

namespace {

/// Counts the calls of one named operation.
class OpCounter : public eng::Behaviour {
public:
    int calls = 0;
    explicit OpCounter(const char* op) { addOp(op, [this](const eng::Value&) { ++calls; }); }
};

}  // namespace

/// A practice target (a trigger box) with the lesson's score counter, the two cheer texts and a
/// guide image; balls are dropped through it.
class ScoredFixture : public ProfileTestEngine {
protected:
    void build(float targetX, bool autoGuide) {
        scene().beginBuild();
        counter = scene().createGameObject(objects::kCanvasEffects)->addComponent<OpCounter>("p1move");
        eng::GameObject* left = scene().createGameObject("CheerLeft");
        left->setTag(tags::kTextCheerLeft);
        cheerLeft = left->addComponent<OpCounter>("randomniser");
        eng::GameObject* right = scene().createGameObject("CheerRight");
        right->setTag(tags::kTextCheerRight);
        cheerRight = right->addComponent<OpCounter>("randomniser");
        guide = scene().createGameObject("Guide")->addComponent<OpCounter>("turnThisImageOnTemp");

        eng::GameObject* targetObject = scene().createGameObject("Target");
        targetObject->transform().setPosition({targetX, 0.9f, 1.0f});
        auto* box = targetObject->addComponent<eng::BoxCollider>();
        box->setSize({0.3f, 0.05f, 0.3f});
        box->setIsTrigger(true);
        target = targetObject->addComponent<Scored>();
        target->_turnGuideOnScript = guide;
        target->AutoGuide = autoGuide;
        scene().endBuild();
        engine->frame();
    }

    /// Drops a ball through the target and lets it fall clear.
    void dropBall(const char* tag) {
        eng::GameObject* ball = scene().createGameObject("Ball");
        ball->setTag(tag);
        ball->transform().setPosition(target->transform().position() + eng::Vec3{0, 0.3f, 0});
        ball->addComponent<eng::SphereCollider>()->setRadius(0.02f);
        ball->addComponent<eng::Rigidbody>()->setCollisionDetectionMode(eng::CollisionDetectionMode::ContinuousDynamic);
        engine->runFrames(30);
        scene().destroy(ball);
        engine->frame();
    }

    void runUntil(float gameTime) {
        while (eng::Time::time() < gameTime) engine->frame();
    }

    OpCounter *counter = nullptr, *cheerLeft = nullptr, *cheerRight = nullptr, *guide = nullptr;
    Scored* target = nullptr;
};

TEST_F(ScoredFixture, OnlyTheReturnedPracticeBallCountsAndCheersFromItsSide) {
    struct Case {
        const char* ball;
        float x;
        int counted, left, right;
    };
    const Case cases[] = {
        {tags::kPingPongBallP, -0.4f, 1, 1, 0},
        {tags::kPingPongBallP, 0.4f, 1, 0, 1},
        {tags::kPingPongBallP, 0.0f, 1, 0, 0},  // centre: counted, no cheer
        {tags::kPingPongBall, -0.4f, 0, 0, 0},  // not yet returned by the practice paddle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ball << " at x " << c.x);
        restart();
        build(c.x, false);
        EXPECT_EQ(target->_ScriptTestX.get(), counter);  // found on "CanvasEffects"
        dropBall(c.ball);
        EXPECT_EQ(counter->calls, c.counted);
        EXPECT_EQ(cheerLeft->calls, c.left);
        EXPECT_EQ(cheerRight->calls, c.right);
        EXPECT_EQ(target->lastHitTime > 0.0f, c.counted > 0);
    }
}

TEST_F(ScoredFixture, GuideShowsBeforeTheFirstHitAndAfterAPause) {
    build(0.4f, true);
    runUntil(1.9f);
    EXPECT_EQ(guide->calls, 0);
    runUntil(2.2f);
    EXPECT_EQ(guide->calls, 1);  // 2 s after the first step without a hit
    runUntil(16.9f);
    EXPECT_EQ(guide->calls, 1);
    runUntil(17.3f);
    EXPECT_EQ(guide->calls, 2);  // allowed again after 15 s, shown 2 s later

    dropBall(tags::kPingPongBallP);
    const float hit = target->lastHitTime;
    ASSERT_GT(hit, 0.0f);
    const int before = guide->calls;
    runUntil(hit + 4.9f);
    EXPECT_EQ(guide->calls, before);
    runUntil(hit + 5.1f);
    EXPECT_EQ(guide->calls, before + 1);  // 5 s without a hit
    runUntil(hit + 5.0f + 12.9f);
    EXPECT_EQ(guide->calls, before + 1);  // held for 13 s
    runUntil(hit + 5.0f + 13.2f);
    EXPECT_EQ(guide->calls, before + 2);
}
