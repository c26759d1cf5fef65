// The net band, the paddle's front line, the swept test and the third-collision assist.
#include "engine/physics/BoxCollider.h"
#include "game/core/PingPong_Behaviour_TSM.h"
#include "game/player/BatMe_Trigger_III.h"
#include "game/rally/Avoid_Collision_Layer.h"
#include "game/rally/Avoid_Collision_Tag_Change.h"
#include "game/rally/NetBand.h"
#include "game/rally/OffColliderAtFront.h"
#include "game/rally/SecondaryCollisionDetection.h"
#include "game/rally/Thrid_Collision_Checker.h"
#include "game/rally/Thrid_Collision_Executor.h"
#include "tests/game/core/ShotTestScene.h"

namespace {

using shots_test::ShotScene;

// Places a ball or paddle by hand in a small shot scene, runs frames, and checks the flag, tag,
// layer pair, collider or velocity that the helper components leave behind. The plain tests work
// around fixed z limits, where a position exactly on a limit keeps the state from before. The
// swept tests need one settled frame before a paddle move can be measured. The checker tests write
// band flags on the shared location and checker objects, then give the executor a frame to turn
// the ball round.
class RallyAssist : public ShotScene {};

TEST_F(RallyAssist, NetBandSwitchesTheLayerPairAndKeepsItOnTheEdge) {
    ball->addComponent<Avoid_Collision_Layer>();
    // The steps depend on their order, because an edge position keeps what the step before it
    // left: 0.75 follows -0.5 and stays ignoring, while -0.75 follows 0.9 and stays colliding.
    struct Step {
        float z;
        bool ignoring;
    } steps[] = {{-1.0f, false}, {-0.5f, true}, {0.75f, true}, {0.9f, false}, {-0.75f, false}, {0.0f, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.z);
        ball->transform().setPosition({0, 1, s.z});
        engine->runFrames(3);
        EXPECT_EQ(eng::Physics::getIgnoreLayerCollision(netband::kBallLayer, netband::kPaddleLayer), s.ignoring);
    }
}

TEST_F(RallyAssist, PracticeBallIsRetaggedInTheBandButAReturnedOneIsNot) {
    ball->addComponent<Avoid_Collision_Tag_Change>();
    ball->transform().setPosition({0, 1, 0.2f});
    engine->runFrames(3);
    EXPECT_EQ(ball->tag(), tags::kPingPongBallDub);
    ball->transform().setPosition({0, 1, 1.0f});
    engine->runFrames(3);
    EXPECT_EQ(ball->tag(), tags::kPingPongBall);
    // The ball goes back to z 0.2, the spot that changed the practice ball's tag above, so only
    // the different starting tag can account for it staying as it is.
    ball->setTag(tags::kPingPongBallP);
    ball->transform().setPosition({0, 1, 0.2f});
    engine->runFrames(3);
    EXPECT_EQ(ball->tag(), tags::kPingPongBallP);
}

TEST_F(RallyAssist, PaddleTooCloseToTheTableCannotHit) {
    eng::GameObject* bat = engine->scene().findWithTag(tags::kPlayerBat);
    auto* trigger = bat->addComponent<BatMe_Trigger_III>();
    bat->addComponent<OffColliderAtFront>()->BatMeTransform = &bat->transform();
    // The limit is z -1.5: -1.4 is past it and clears the flag, -1.6 is behind it and sets the
    // flag. Exactly -1.5 is tried with both starting values, since there the flag must stay as it
    // was.
    struct Case {
        float z;
        bool before, after;
    } cases[] = {{-1.4f, true, false}, {-1.6f, false, true}, {-1.5f, true, true}, {-1.5f, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        bat->transform().setPosition({0, 1.156f, c.z});
        trigger->isAllowedToTrigger = c.before;
        engine->frame();
        EXPECT_EQ(trigger->isAllowedToTrigger, c.after);
    }
}

/// A paddle and five block volumes laid out as in the match scene: right, left, right-front,
/// left-front and fore-front, each on its own layer.
class SweptTest : public ShotScene {
protected:
    void SetUp() override {
        ShotScene::SetUp();
        eng::Scene& s = engine->scene();
        bat = s.findWithTag(tags::kPlayerBat);
        bat->transform().setPosition({0, 1.156f, -2.4f});
        batBox = bat->addComponent<eng::BoxCollider>();
        // Half the 0.04 depth gives 0.02, the smallest half-size, which a forward step has to
        // exceed before it is swept.
        batBox->setSize({0.16f, 0.16f, 0.04f});
        batBox->setIsTrigger(true);
        own = bat->addComponent<BatMe_Trigger_III>();
        swept = bat->addComponent<SecondaryCollisionDetection>();
        swept->batsCollider = batBox;
        const eng::Vec3 at[5] = {{0.3f, 1.156f, -2.0f}, {-0.3f, 1.156f, -2.0f}, {0.3f, 1.156f, -1.8f},
                                 {-0.3f, 1.156f, -1.8f}, {0, 1.156f, -1.7f}};
        // Same order as the positions above, so index i means the same block in the positions, the
        // masks, the layers and invisibleBlocks.
        uint32_t* masks[5] = {&swept->layermaskRight, &swept->layermaskLeft, &swept->layermaskRightFront,
                              &swept->layermaskLeftFront, &swept->layermaskFF};
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* b = s.createGameObject("Block" + std::to_string(i));
            b->setTag(tags::kIbs);
            // Layers 14 to 18, one for each block, so that each single-bit mask set below selects
            // exactly one of them.
            b->setLayer(14 + i);
            b->transform().setPosition(at[i]);
            auto* box = b->addComponent<eng::BoxCollider>();
            box->setSize({0.25f, 0.3f, 0.05f});
            box->setIsTrigger(true);
            blocks[i] = b->addComponent<BatMe_Trigger_III>();
            // Blocks start disarmed, so a flag found true later can only come from a sweep.
            blocks[i]->isAllowedToTrigger = false;
            swept->invisibleBlocks[static_cast<size_t>(i)] = b;
            *masks[i] = 1u << (14 + i);
        }
        engine->frame();  // previousPos settles
    }
    void moveBat(const eng::Vec3& to) {
        bat->transform().setPosition(to);
        engine->frame();
    }
    eng::GameObject* bat = nullptr;
    eng::BoxCollider* batBox = nullptr;
    BatMe_Trigger_III* own = nullptr;
    SecondaryCollisionDetection* swept = nullptr;
    BatMe_Trigger_III* blocks[5] = {};
};

TEST_F(SweptTest, FastForwardSwingArmsTheSweptBlockOnly) {
    // Going from (0, -2.4) to (0.3, -1.9) in x and z, the paddle's centre crosses z -2.0 at x
    // 0.24, inside the right block's span of 0.175 to 0.425. It stops with its front at -1.88,
    // short of the right-front block's near face at -1.825.
    moveBat({0.3f, 1.156f, -1.9f});  // through the right block (and on towards right-front)
    EXPECT_TRUE(blocks[0]->isAllowedToTrigger);
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(blocks[i]->isAllowedToTrigger) << i;
    // The armed block takes over the hit, so the paddle's own trigger and collider must both be
    // off; otherwise one swing could count twice.
    EXPECT_FALSE(own->isAllowedToTrigger);
    EXPECT_FALSE(batBox->enabled());
    engine->runFrames(31);  // 0.5 s: the block is disarmed, the paddle still off
    EXPECT_FALSE(blocks[0]->isAllowedToTrigger);
    EXPECT_FALSE(own->isAllowedToTrigger);
    // 31 + 13 = 44 frames, about 0.73 s at 60 frames a second.
    engine->runFrames(13);  // past 0.7 s
    EXPECT_TRUE(own->isAllowedToTrigger);
    EXPECT_TRUE(batBox->enabled());
}

TEST_F(SweptTest, SlowOrBackwardMovesNeverSweep) {
    // Nothing is armed because no block is in reach: the paddle's front ends at -2.33 and the
    // nearest block face is at -2.025.
    moveBat({0, 1.156f, -2.35f});  // forward, but less than the smallest half-size (0.02)... is 0.05: more
    for (auto* b : blocks) EXPECT_FALSE(b->isAllowedToTrigger);
    moveBat({0, 1.156f, -2.34f});  // 1 cm forward: below the 2 cm half-size
    moveBat({0.3f, 1.156f, -3.0f});  // long but backward
    for (auto* b : blocks) EXPECT_FALSE(b->isAllowedToTrigger);
    // A sweep that hits turns this flag off for about 0.7 s, and only three frames have passed, so
    // true means that none of the moves hit.
    EXPECT_TRUE(own->isAllowedToTrigger);
}

/// The checker with the ball's executor: bands are written directly, as the ball and the
/// paddle's location publisher would.
class CheckerTest : public ShotScene {
protected:
    void SetUp() override {
        ShotScene::SetUp();
        eng::Scene& s = engine->scene();
        bat = s.findWithTag(tags::kPlayerBat);
        bat->addComponent<BatMe_Trigger_III>();
        eng::GameObject* holder = s.createGameObject("Checker");
        holder->setTag(tags::kThirdCollisionChecker);
        checker = holder->addComponent<Thrid_Collision_Checker>();
        checker->_batMeLocation = location;
        ball->addComponent<PingPong_Behaviour_TSM>();
        executor = ball->addComponent<Thrid_Collision_Executor>();
        follower->ballOnMSCourt = true;
        engine->frame();
    }
    // Offsets the ball sideways only and sends it towards the player at z speed -3, so a positive
    // z speed afterwards means it was returned.
    void placeBall(float distanceFromBat) {
        eng::Vec3 b = bat->transform().position();
        ball->transform().setPosition(b + eng::Vec3{distanceFromBat, 0, 0});
        body->setVelocity({0, 0, -3});
    }
    eng::GameObject* bat = nullptr;
    Thrid_Collision_Checker* checker = nullptr;
    Thrid_Collision_Executor* executor = nullptr;
};

TEST_F(CheckerTest, BetweenTheBlocksReturnsOncePerCrossing) {
    location->betweenTwoIBs = true;
    checker->betweenTwoIBs_Ball_V2 = true;
    placeBall(0.25f);
    engine->frame();
    engine->frame();  // the executor acts in its own update
    EXPECT_GT(body->velocity().z, 0) << "returned towards the opponent";
    EXPECT_FALSE(checker->_relaying);
    // Nearer than the first ball, so distance cannot be why this one is let through.
    placeBall(0.1f);
    engine->runFrames(2);
    EXPECT_LT(body->velocity().z, 0) << "used up until the ball was over the opponent's half";
    // Moving the ball to the opponent's half is what re-arms all the relay flags checked below.
    follower->ballOnMSCourt = false;
    follower->ballOnAICourt = true;
    engine->frame();
    EXPECT_TRUE(checker->_relaying && checker->_relaying_ForeFront && checker->_relaying_Behind && checker->_can_relay &&
                checker->_can_relay_2);
}

TEST_F(CheckerTest, PaddlePulledForwardOutOfTheBehindBandWithinOneSecond) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late ? "1.1 s later" : "at once");
        // Both passes share one checker, so what the first pass used up or started is reset here.
        checker->_can_relay = true;
        checker->behindIbs_Shadow = false;
        location->behindIbs = true;
        checker->behindIbs_Ball_V2 = true;
        placeBall(3.0f);  // far: the behind band itself does not fire
        engine->frame();
        location->behindIbs = false;
        location->betweenTwoIBs = true;
        engine->frame();  // the shadow starts
        // 67 frames are about 1.1 s, just beyond the one second for which the shadow lasts.
        if (late) engine->runFrames(67);
        // Placed again after the wait, so position and speed are the same in both passes and only
        // the elapsed time differs.
        placeBall(1.0f);
        engine->runFrames(2);
        EXPECT_EQ(body->velocity().z > 0, !late);
        location->betweenTwoIBs = false;
    }
}

}  // namespace
