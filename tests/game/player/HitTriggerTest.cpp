// The player's hit triggers: switches, returns through the trigger volume, the miss draw, the
// net-band layer gate and the refractory period.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/PingPong_Behaviour_TSM.h"
#include "game/core/Self_Destruct.h"
#include "game/core/Self_Destruct_For_L.h"
#include "game/opponent/PlaneAI_Trigger_IV.h"
#include "game/player/BatMe_Trigger_II.h"
#include "game/player/BatMe_Trigger_III.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/player/BatMe_Trigger_IV.h"
#include "game/player/InitiateLobbing.h"
#include "game/player/InitiateLobbing_WarmUp.h"
#include "game/player/InitiateRallies.h"
#include "game/player/InitiateRallies_WarmUp.h"
#include "game/player/InitiateSmash.h"
#include "game/rally/NetBand.h"
#include "tests/game/core/ShotTestScene.h"

namespace {

using shots_test::ShotScene;

/// Counts messages by name.
class Inbox : public eng::Behaviour {
public:
    // Registers one handler per message name, so messages sent by name to the plane's object are
    // counted next to its real components. The lambda keeps only the pointer n, which stays valid
    // because the names are string literals.
    Inbox() {
        for (const char* n : {"onPlaneAICol", "maneuverPlaneAIRA", "maneuverPlaneAISM", "LateUpdate"})
            addOp(n, [this, n](const eng::Value&) { ++counts[n]; });
    }
    // Indexing creates a missing name with 0, so a test can ask about a message that never
    // arrived.
    std::map<std::string, int> counts;
};

// Adds a paddle with one trigger type to the shot scene and lets the ball fly into it. A return is
// recognised by the ball's velocity turning from -z to +z; the tests then look at the switches,
// the messages in the inbox and the state of the plane.
class HitTriggers : public ShotScene {
protected:
    /// A paddle trigger volume in front of the ball, which flies at it along -z.
    template <class Trigger>
    Trigger* rig(float ballSpeed = 6.0f) {
        eng::Scene& s = engine->scene();
        s.beginBuild();  // as a scene set-up: awake sees the wired fields
        paddle = s.createGameObject("Paddle");
        paddle->transform().setPosition({0.1f, 1.0f, -2.1f});
        auto* box = paddle->addComponent<eng::BoxCollider>();
        box->setSize({0.3f, 0.3f, 0.1f});
        // A trigger volume reports contact without deflecting the ball, so a reversed velocity has
        // to come from the trigger's script and not from a bounce.
        box->setIsTrigger(true);
        auto* trigger = paddle->addComponent<Trigger>();
        trigger->BatMe = paddle;
        inbox = plane->gameObject().addComponent<Inbox>();
        // Starts switched on, so a test that finds it off knows that the return switched it off.
        plane->gameObject().addComponent<PlaneAI_Trigger_IV>()->isAllowedTrigger = true;
        // Not every trigger type has a PlaneAI field. The check is made at compile time, so one
        // rig serves them all.
        if constexpr (requires { trigger->PlaneAI; }) trigger->PlaneAI = &plane->gameObject();
        s.endBuild();
        ball->addComponent<eng::SphereCollider>()->setRadius(0.02f);
        ball->addComponent<PingPong_Behaviour_TSM>();
        body->setVelocity({0, 0, -ballSpeed});
        // The rally trigger fires only while this pair of layers is ignored, as the last test
        // shows, so the rig opens that gate by default.
        eng::Physics::ignoreLayerCollision(netband::kBallLayer, netband::kPaddleLayer, true);
        return trigger;
    }
    // Valid only for a ball that started towards -z, as rig sends it. A ball at rest does not
    // count as returned.
    bool returned() const { return body->velocity().z > 0; }
    // Stops on the very frame of the return, before later frames can change what the test wants to
    // check. It also ends quietly when the frames run out, so callers must assert returned()
    // themselves.
    void runUntilReturnedOr(int frames) {
        for (int i = 0; i < frames && !returned(); ++i) engine->frame();
    }

    eng::GameObject* paddle = nullptr;
    Inbox* inbox = nullptr;
};

TEST_F(HitTriggers, TriggerModeSwitchesSetTheirTableAndLeaveTheRest) {
    // The four numbers stand for BatMe_Trigger_II, III, III_WL and IV in that order. Each flip
    // adds its switch to the bat, points it at the same bat and calls it once.
    struct Row {
        const char* name;
        std::function<void(eng::GameObject*)> flip;
        int smash, rally, rallyWL, lob;  // 1 on, 0 off, -1 unchanged
    } rows[] = {
        {"lobbing", [](eng::GameObject* b) { auto* s = b->addComponent<InitiateLobbing>(); s->BatMe = b; s->initiateLobbing(); }, 0, -1, 0, 1},
        {"lobbing warm-up", [](eng::GameObject* b) { auto* s = b->addComponent<InitiateLobbing_WarmUp>(); s->BatMe = b; s->initiateLobbing_WarmUp(); }, 0, 0, -1, 1},
        {"rallies", [](eng::GameObject* b) { auto* s = b->addComponent<InitiateRallies>(); s->BatMe = b; s->initiateRallies(); }, 0, -1, 1, 0},
        {"rallies warm-up", [](eng::GameObject* b) { auto* s = b->addComponent<InitiateRallies_WarmUp>(); s->BatMe = b; s->initiateRallies_WarmUp(); }, 0, 1, -1, 0},
        {"smash", [](eng::GameObject* b) { auto* s = b->addComponent<InitiateSmash>(); s->BatMe = b; s->initiateSmash(); }, 1, 0, -1, 0},
    };
    for (const auto& row : rows)
        for (bool start : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (start ? " from on" : " from off"));
            // A new bat for each case keeps switches and triggers of earlier cases from piling up
            // on one object.
            eng::GameObject* bat = engine->scene().createGameObject("Bat");
            auto* ii = bat->addComponent<BatMe_Trigger_II>();
            auto* iii = bat->addComponent<BatMe_Trigger_III>();
            auto* wl = bat->addComponent<BatMe_Trigger_III_WL>();
            auto* iv = bat->addComponent<BatMe_Trigger_IV>();
            ii->isAllowedToTrigger = iii->isAllowedToTrigger = wl->isAllowedToTrigger = iv->isAllowedToTrigger = start;
            row.flip(bat);
            // A negative entry expects the starting state. For lobbing from on, II and III_WL must
            // go off, III stays on because its entry is -1, and IV is on.
            auto expect = [start](int want) { return want < 0 ? start : want == 1; };
            EXPECT_EQ(ii->isAllowedToTrigger, expect(row.smash));
            EXPECT_EQ(iii->isAllowedToTrigger, expect(row.rally));
            EXPECT_EQ(wl->isAllowedToTrigger, expect(row.rallyWL));
            EXPECT_EQ(iv->isAllowedToTrigger, expect(row.lob));
        }
}

TEST_F(HitTriggers, RallyTriggerReturnsTheBallOnceAndReadiesThePlane) {
    eng::Random::initState(1);  // first miss draw is not 2 for this seed (checked below)
    auto* trigger = rig<BatMe_Trigger_III_WL>();
    runUntilReturnedOr(60);
    ASSERT_TRUE(returned()) << "the ball never entered the trigger";
    // Checked before the rest because a miss draw sends the plane no message, and the counts below
    // would then fail for a reason that has nothing to do with them.
    ASSERT_NE(trigger->_RNG, BatMe_Trigger_III_WL::kMissValue);
    EXPECT_EQ(inbox->counts["onPlaneAICol"], 1);
    EXPECT_EQ(inbox->counts["maneuverPlaneAIRA"], 1);
    EXPECT_TRUE(plane->isAllowedTrigger);
    // The rig had switched this on, so the return has to turn it off while the plane's own flag in
    // the line above is on.
    EXPECT_FALSE(plane->gameObject().getComponent<PlaneAI_Trigger_IV>()->isAllowedTrigger);
    // The launch goes through the opponent's aim point.
    expectFlightThrough(targetAIS->transform().position(), gravityY(), 0.02f);
    // A ball that stays in the volume blocks the trigger and the paddle's collider for 0.7 s of
    // real time, so one contact gives one return.
    body->setVelocity({});
    // Putting the ball back at the centre of the volume without speed imitates a contact that
    // lasts longer than one frame.
    ball->transform().setPosition(paddle->transform().position());
    engine->runFrames(3);
    EXPECT_FALSE(trigger->isAllowedToTrigger);
    EXPECT_FALSE(paddle->getComponent<eng::BoxCollider>()->enabled());
    // With the three frames above this makes 48, or 0.8 s at 60 frames a second, just past the
    // block.
    engine->runFrames(45);
    EXPECT_TRUE(trigger->isAllowedToTrigger);
    EXPECT_TRUE(paddle->getComponent<eng::BoxCollider>()->enabled());
}

// Tries seeds from 1 upwards and returns the first whose opening draw is the miss value, or 0 if
// none is found, which is why 0 itself is not tried. The search leaves the generator already
// advanced, so callers must seed again before the draw they care about.
uint64_t seedWithAMissFirst() {
    for (uint64_t s = 1; s < 1000; ++s) {
        eng::Random::initState(s);
        if (eng::Random::range(0, BatMe_Trigger_III_WL::kMissDraws) == BatMe_Trigger_III_WL::kMissValue) return s;
    }
    return 0;
}

TEST_F(HitTriggers, MissDrawSwitchesThePlaneOffAndTheBallScoresAgainAfterThreeSeconds) {
    // Find a seed whose first draw of one in five is the miss value.
    const uint64_t seed = seedWithAMissFirst();
    ASSERT_NE(seed, 0u);
    auto* trigger = rig<BatMe_Trigger_III_WL>();
    auto* floorRule = ball->addComponent<Self_Destruct>();
    auto* viewRule = ball->addComponent<Self_Destruct_For_L>();
    // Seeded last, directly before the flight, so that neither the search nor the set-up can use
    // up the draw meant for the trigger.
    eng::Random::initState(seed);
    runUntilReturnedOr(60);
    ASSERT_TRUE(returned()) << "a miss still sends the ball over";
    EXPECT_EQ(trigger->_RNG, BatMe_Trigger_III_WL::kMissValue);
    EXPECT_FALSE(plane->gameObject().activeSelf());
    EXPECT_FALSE(floorRule->greenLight);
    EXPECT_FALSE(viewRule->greenLight);
    EXPECT_EQ(inbox->counts["onPlaneAICol"], 0);
    // Without speed and gravity the ball hangs still for the rest of the test, so only the passing
    // of time can change the flags.
    body->setVelocity({});
    body->setUseGravity(false);
    // One frame more than 60, to be just past the second. The plane is back by then while the
    // scoring rules are still off, so the two delays are seen to be separate.
    engine->runFrames(61);  // 1 s
    EXPECT_TRUE(plane->gameObject().activeSelf());
    EXPECT_FALSE(floorRule->greenLight);
    // 61 and 125 frames make 186, or 3.1 s.
    engine->runFrames(125);  // past 3 s
    EXPECT_TRUE(floorRule->greenLight);
    EXPECT_TRUE(viewRule->greenLight);
}

TEST_F(HitTriggers, AMissedBallOutOfSightWhenItMayScoreAgainEndsItsRally) {
    const uint64_t seed = seedWithAMissFirst();
    ASSERT_NE(seed, 0u);
    rig<BatMe_Trigger_III_WL>();
    ball->addComponent<eng::MeshRenderer>()->setMesh(resources::kBallMesh);  // no camera sees it
    // Only the view rule is added here, not the floor rule, so the end of the rally can be put
    // down to the ball being out of sight.
    auto* viewRule = ball->addComponent<Self_Destruct_For_L>();
    eng::Random::initState(seed);
    runUntilReturnedOr(60);
    ASSERT_TRUE(returned());
    ASSERT_FALSE(viewRule->greenLight);
    body->setVelocity({});
    body->setUseGravity(false);
    engine->runFrames(200);  // past 3 s
    // The look-up by tag finding nothing means that the ball is gone, so ball and body must not be
    // used after this point.
    EXPECT_EQ(engine->scene().findWithTag(tags::kPingPongBall), nullptr) << "the rally ends instead of waiting for ever";
}

TEST_F(HitTriggers, RallyTriggerFiresOnlyWhileTheNetBandLayersIgnoreEachOther) {
    for (bool ignoring : {false, true}) {
        SCOPED_TRACE(ignoring);
        // rig adds a paddle and new components to the plane and ball, so each pass needs a newly
        // loaded scene.
        load(scenes::kStandardMatch);
        rig<BatMe_Trigger_III>();
        // Has to come after rig, which sets the pair to ignored; the other way round the false
        // case would be overwritten.
        eng::Physics::ignoreLayerCollision(netband::kBallLayer, netband::kPaddleLayer, ignoring);
        // With the gate closed this runs all 60 frames, giving the ball a full second to pass
        // through the volume without being returned.
        runUntilReturnedOr(60);
        EXPECT_EQ(returned(), ignoring);
    }
}

}  // namespace
