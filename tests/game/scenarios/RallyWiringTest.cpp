// The rally wiring of the standard match in its real layout (the blocks ride on the paddle
// holder, the cubes move with the serves): serve legs, the return plane after either serve,
// the swept test and the lost-ball rescue.
#include <cmath>

#include "engine/core/RunReport.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Self_Destruct_For_L.h"
#include "game/opponent/PlaneAI_Trigger_III.h"
#include "game/opponent/PlaneAI_Trigger_IV.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/player/BatMe_Trigger_IV.h"
#include "game/player/ManeuverPlane.h"
#include "game/player/lastTouchTimeRegister.h"
#include "game/practice/BallLaunchEmptyA.h"
#include "tests/game/scenarios/MatchSceneFixture.h"

namespace {

using scenario::MatchScene;
using eng::Vec3;

class RallyWiring : public MatchScene {
};

/// Watches a serve cube: a ball it relaunches leaves it going up (a ball passing through still
/// falls). Added after the cube's own behaviours, it hears the contact after them.
struct CubeWatch : eng::Behaviour {
    int towardsOpponent = 0, towardsPlayer = 0;
    void onTriggerEnter(eng::Collider& other) override {
        if (other.gameObject().tag() != tags::kPingPongBall) return;
        const auto* body = other.gameObject().getComponent<eng::Rigidbody>();
        const Vec3 v = body ? body->velocity() : Vec3{};
        if (v.y <= 0) return;
        ++(v.z > 0 ? towardsOpponent : towardsPlayer);
    }
};

// A whole match with the manager serving: every serve is relaunched by the cube on the
// server's half, and a ball that reaches the opponent is mostly answered, after the player's
// serve and after the player's return of the opponent's serve alike.
TEST_F(RallyWiring, ServesTakenByTheirLegsAndAnsweredByTheReturnPlane) {
    eng::RunReport::clear();
    start(scenes::kStandardMatch, 1.0f, 21);
    auto* onMyHalf = eng::GameObject::findWithTag(tags::kServeTargetMS)->addComponent<CubeWatch>();
    auto* onTheirHalf = eng::GameObject::findWithTag(tags::kServeTargetAIS)->addComponent<CubeWatch>();
    const double t0 = engine->time().unscaledTime;
    while (!eng::RunReport::done() && engine->time().unscaledTime - t0 < 1800) step();
    ASSERT_TRUE(eng::RunReport::done()) << "the match ends";

    int mine = 0, mineAnswered = 0, theirs = 0, returnedServes = 0, returnsAnswered = 0;
    for (const auto& r : rallies) {
        if (!r.servedByOpponent) {
            ++mine;
            if (r.comingToPlayer >= 1) ++mineAnswered;
            continue;
        }
        ++theirs;
        if (r.returnsByPlayer >= 1) {
            ++returnedServes;
            if (r.comingToPlayer >= 2) ++returnsAnswered;
        }
    }
    RecordProperty("playerServes", mine);
    RecordProperty("opponentServes", theirs);
    ASSERT_GE(mine, 8);
    ASSERT_GE(theirs, 8);
    EXPECT_GE(onMyHalf->towardsOpponent, mine * 9 / 10) << "the player's serves relaunched by the cube on his half";
    EXPECT_GE(onTheirHalf->towardsPlayer, theirs * 9 / 10) << "the opponent's serves relaunched by the cube on its half";
    // The opponent misses one return in five by rule and some by its tracker: well over half stay.
    EXPECT_GT(mineAnswered, mine / 2) << mineAnswered << " of " << mine << " serves came back";
    ASSERT_GE(returnedServes, 6);
    EXPECT_GT(returnsAnswered, returnedServes / 2) << returnsAnswered << " of " << returnedServes << " returns of serve came back";
}

// A fast swing of the holder arms the block it swept through, with the blocks moving along.
TEST_F(RallyWiring, SweptTestArmsTheBlockTheSwingWentThrough) {
    struct Case {
        const char* name;
        Vec3 move;
        const char* armed;  // null: no block
    } cases[] = {
        {"forward through the fore-front block", {0, 0, 0.35f}, "IB_ForeFront"},
        {"forward and right through the right block", {0.42f, 0, 0.06f}, "IB_Right"},
        {"forward and left through the left block", {-0.42f, 0, 0.06f}, "IB_Left"},
        {"slow forward", {0, 0, 0.08f}, nullptr},
        {"fast backward", {0, 0, -0.4f}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(scenes::kStandardMatch, 1.0f, 3);
        engine->input().removeSource(bot.get());  // the holder is moved by hand here
        eng::GameObject* holder = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
        eng::GameObject* bat = eng::GameObject::findWithTag(tags::kPlayerBat);
        const Vec3 from{0.1f, 1.156f, -2.3f};
        holder->transform().setPosition(from);
        for (int i = 0; i < 3; ++i) engine->frame();
        holder->transform().setPosition(from + c.move);
        engine->frame();
        for (eng::GameObject* b : eng::GameObject::findGameObjectsWithTag(tags::kIbs)) {
            const bool expected = c.armed && b->name() == c.armed;
            EXPECT_EQ(b->getComponent<BatMe_Trigger_III_WL>()->isAllowedToTrigger, expected) << b->name();
        }
        EXPECT_EQ(bat->getComponent<BatMe_Trigger_III_WL>()->isAllowedToTrigger, c.armed == nullptr)
            << "the paddle's own trigger rests while a block is armed";
        EXPECT_EQ(bat->getComponent<eng::BoxCollider>()->enabled(), c.armed == nullptr);
        TearDown();
    }
}

// A ball leaving the view just behind the paddle, with a finger down, is sent back by the
// last-chance return, which first readies the opponent's plane through the base rally trigger.
TEST_F(RallyWiring, LostBallRescueReadiesTheReturnPlane) {
    start(scenes::kStandardMatch, 1.0f, 9);
    engine->input().removeSource(bot.get());
    eng::GameObject* launchers = engine->scene().find(objects::kBallLaunchEmpty, true);
    launchers->setActive(true);
    launchers->getComponent<BallLaunchEmptyA>()->Readying();  // switches the plane off
    engine->frame();
    eng::GameObject* plane = eng::GameObject::findWithTag(tags::kPlaneAI);
    ASSERT_FALSE(plane->getComponent<eng::BoxCollider>()->enabled());
    eng::GameObject* ball = eng::GameObject::findWithTag(tags::kPingPongBall);
    ASSERT_NE(ball, nullptr);

    engine->input().pointerDown(7, {640, 200});
    engine->frame();
    eng::GameObject* holder = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
    const Vec3 at = holder->transform().position();
    ball->transform().setPosition({at.x + 0.2f, 1.0f, -2.6f});
    ball->getComponent<Self_Destruct_For_L>()->onBecameInvisible();

    EXPECT_TRUE(plane->getComponent<eng::BoxCollider>()->enabled()) << "the plane takes the rescued ball";
    EXPECT_TRUE(plane->getComponent<PlaneAI_Trigger_III>()->isAllowedTrigger);
    EXPECT_FALSE(plane->getComponent<PlaneAI_Trigger_IV>()->isAllowedTrigger);
    for (eng::GameObject* b : eng::GameObject::findGameObjectsWithTag(tags::kIbs))
        EXPECT_FALSE(b->getComponent<eng::BoxCollider>()->enabled()) << b->name() << " rests after the return";
    EXPECT_FALSE(ball->isDestroyed());
    EXPECT_GT(ball->getComponent<eng::Rigidbody>()->velocity().z, 0.0f) << "sent back towards the opponent";
    engine->input().pointerUp(7, {640, 200});
}

// The swipe bar at the left edge of the real match: a fast swipe down there takes the paddle to
// the back court, where only the lob trigger may fire; a swipe up brings the rallies back.
TEST_F(RallyWiring, SwipeBarSwitchesToLobsAndBack) {
    start(scenes::kStandardMatch, 1.0f, 4);
    engine->input().removeSource(bot.get());
    eng::GameObject* bat = eng::GameObject::findWithTag(tags::kPlayerBat);
    auto* rally = bat->getComponent<BatMe_Trigger_III_WL>();
    auto* lob = bat->getComponent<BatMe_Trigger_IV>();
    eng::GameObject* plane = engine->scene().find("ManeuverPlane");
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    auto swipe = [&](float dyPerFrame) {
        eng::Vec2 p{0.05f * w, 0.6f * h};
        engine->input().pointerDown(3, p);
        engine->frame();
        for (int i = 0; i < 5; ++i) {
            p.y += dyPerFrame;
            engine->input().pointerMove(3, p);
            engine->frame();
        }
        engine->input().pointerUp(3, p);
        engine->frame();
    };
    engine->runSeconds(1.0);
    ASSERT_TRUE(rally->isAllowedToTrigger);
    ASSERT_FALSE(lob->isAllowedToTrigger);
    swipe(-12.0f);
    EXPECT_FALSE(rally->isAllowedToTrigger) << "back court: no rally returns";
    EXPECT_TRUE(lob->isAllowedToTrigger) << "back court: lobs";
    EXPECT_NEAR(plane->transform().position().z, ManeuverPlane::kLobPose.position.z, 1e-4f);
    swipe(12.0f);
    EXPECT_TRUE(rally->isAllowedToTrigger);
    EXPECT_FALSE(lob->isAllowedToTrigger);
    EXPECT_NEAR(plane->transform().position().z, ManeuverPlane::kRallyPose.position.z, 1e-4f);
}

}  // namespace
