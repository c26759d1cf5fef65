// The return plane's companions: poses, collider switches, the plane swap, the moving lesson
// target, the demonstration paddles, the audience and the opponent's hit sound.
#include <cmath>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "game/core/PingPong_Behaviour_Bot.h"
#include "game/opponent/AudienceLookAt.h"
#include "game/opponent/BatAI_Sound.h"
#include "game/opponent/BotMe_Return.h"
#include "game/opponent/BotOps_Return.h"
#include "game/opponent/ManeuverPlaneforAI.h"
#include "game/opponent/OffPlaneAICol.h"
#include "game/opponent/OnPlaneAICol.h"
#include "game/opponent/PlaneAI_Tag_Switch.h"
#include "game/opponent/Plane_Target_Shift_Pos.h"
#include "tests/game/opponent/OpponentTestScene.h"

namespace {

using eng::Vec3;
using opponent_test::degreesFrom;

// Tests build on the objects of ShotScene (engine, plane, ball, body, planeTarget) and attach the
// behaviours under test themselves, so each test runs only the companions it adds.
class PlaneCompanions : public shots_test::ShotScene {};

// The rows run in order on one object and carry state over. The collider messages must leave the
// pose alone and the pose messages must leave the collider alone: the fourth row expects the box
// on only because the third switched it on. Reordering rows means recomputing the expectations.
TEST_F(PlaneCompanions, ManeuverPosesAndColliderSwitchesAnswerTheirMessages) {
    eng::GameObject& p = plane->gameObject();
    auto* box = p.addComponent<eng::BoxCollider>();
    p.addComponent<OnPlaneAICol>();
    p.addComponent<OffPlaneAICol>();
    p.addComponent<ManeuverPlaneforAI>();
    struct Row {
        const char* message;
        Vec3 position, euler;
        bool colliderOn;
    } rows[] = {
        {messages::kOffPlaneAICol, {-0.08f, 1.4f, 2.47f}, {100.94f, 182.64f, 0}, false},
        {messages::kManeuverPlaneAIRA, {-0.08f, 1.4f, 2.47f}, {100.94f, 182.64f, 0}, false},
        {messages::kOnPlaneAICol, {-0.08f, 1.4f, 2.47f}, {100.94f, 182.64f, 0}, true},
        {messages::kManeuverPlaneAISM, {-0.14f, 1.74f, 1.18f}, {165.16f, 182.64f, 0}, true},
        {messages::kOffPlaneAICol, {-0.14f, 1.74f, 1.18f}, {165.16f, 182.64f, 0}, false},
    };
    // The first row only switches the collider yet already expects the rally pose, so that pose
    // has to be set before the loop.
    p.sendMessage(messages::kManeuverPlaneAIRA);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        EXPECT_EQ(p.sendMessage(r.message), 1);
        const Vec3 at = p.transform().position();
        EXPECT_NEAR(Vec3::distance(at, r.position), 0.0f, 1e-5f);
        // Orientations are compared by the angle between them, because different Euler triples can
        // describe the same rotation.
        EXPECT_LT(degreesFrom(p.transform().rotation(), r.euler), 0.01f);
        EXPECT_EQ(box->enabled(), r.colliderOn);
        // Both poses face the player's end: the surface normal (local +y) points to -z.
        EXPECT_LT(p.transform().up().z, -0.2f);
    }
}

TEST_F(PlaneCompanions, ColliderSwitchWithoutABoxLogsAndKeepsGoing) {
    eng::GameObject* bare = engine->scene().createGameObject("Bare");
    // Called directly on an object with no box. The test needs the call to return normally and the
    // log entry to name both the method and the object.
    bare->addComponent<OffPlaneAICol>()->offPlaneAICol();
    EXPECT_TRUE(eng::Log::contains("OffPlaneAICol.offPlaneAICol: \"Bare\" has no box collider"));
}

TEST_F(PlaneCompanions, TagSwitchHandsThePlaneTagToTheDuplicate) {
    eng::Scene& s = engine->scene();
    eng::GameObject* dub = s.createGameObject("PlaneAI_DUB");
    // The duplicate starts inactive and without the plane tag, so both its activation and its tag
    // below must come from the switch.
    dub->setActive(false);
    eng::GameObject* original = &plane->gameObject();
    auto* sw = s.createGameObject("Switch")->addComponent<PlaneAI_Tag_Switch>();
    sw->PlaneAI = original;
    sw->PlaneAI_DUB = dub;
    // Both references are assigned before this call because the swap works on them.
    sw->awake();
    EXPECT_EQ(eng::GameObject::findWithTag(tags::kPlaneAI), dub);
    EXPECT_TRUE(dub->activeSelf());
    EXPECT_FALSE(original->activeSelf());
    EXPECT_EQ(original->tag(), tags::kUntagged);

    // A switch with neither reference set must only log. The lookup after it checks that the swap
    // made above is left as it was.
    auto* unset = s.createGameObject("Unset")->addComponent<PlaneAI_Tag_Switch>();
    unset->awake();
    EXPECT_TRUE(eng::Log::contains("PlaneAI_Tag_Switch: PlaneAI or PlaneAI_DUB is not set"));
    EXPECT_EQ(eng::GameObject::findWithTag(tags::kPlaneAI), dub);
}

// A move is recognised by a change of nextActionTime, not of position: two draws in a row can pick
// the same side, and comparing positions would miss the second one.
TEST_F(PlaneCompanions, LessonTargetMovesEveryPeriodToOneOfTwoSides) {
    auto* shift = planeTarget->addComponent<Plane_Target_Shift_Pos>();
    // A fixed seed makes the sequence of sides the same on every run, so the count at the end
    // cannot fail at random.
    eng::Random::initState(99);
    int moves = 0, forehand = 0;
    Vec3 last = planeTarget->transform().position();
    float lastNext = shift->nextActionTime;
    constexpr int kFrames = 60 * 400;  // 400 s: 100 periods
    for (int i = 0; i < kFrames; ++i) {
        engine->frame();
        if (shift->nextActionTime != lastNext) {
            ++moves;
            // The next move is due 4 s after the one just made. The tolerance is slightly more
            // than one 0.02 s physics step, as the move is noticed only after the frame has
            // finished.
            EXPECT_NEAR(shift->nextActionTime - eng::Time::time(), 4.0f, 0.021f);
            const Vec3 p = planeTarget->transform().position();
            const bool fh = Vec3::distance(p, Plane_Target_Shift_Pos::kForehandSpot) < 1e-6f;
            EXPECT_TRUE(fh || Vec3::distance(p, Plane_Target_Shift_Pos::kBackhandSpot) < 1e-6f);
            forehand += fh;
            lastNext = shift->nextActionTime;
            last = p;
        }
    }
    // 400 s over a 4 s period gives 100 moves; one more or less depends on how the first and last
    // period fall within the run.
    EXPECT_NEAR(moves, 100, 1);
    EXPECT_NEAR(forehand, 50, 16);  // binomial(100, 1/2): about three standard deviations
}

TEST_F(PlaneCompanions, DemonstrationPaddlesAnimateAndReturnWhateverEnters) {
    struct Row {
        const char* name;
        bool towardsOpponent;
        const char* trigger;
    } rows[] = {{"BotMe_Return", true, "HitTrigger"}, {"BotOps_Return", false, "HitTrigger2"}};
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->addTrigger("HitTrigger");
    controller->addTrigger("HitTrigger2");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row loads the scene again, so the second paddle starts with a fresh ball instead of
        // one that already carries the components added for the first.
        load(scenes::kStartMenu);
        ball->setTag("Untagged");  // no tag test
        ball->addComponent<PingPong_Behaviour_Bot>();
        auto* collider = ball->addComponent<eng::SphereCollider>();
        eng::GameObject* bot = engine->scene().createGameObject(r.name);
        auto* animator = bot->addComponent<eng::Animator>();
        animator->setController(controller);
        // The ball starts on the side the paddle returns from: z = -1.5 for a return towards +z, z
        // = 1.5 for one towards -z.
        ball->transform().setPosition({0.1f, 1.0f, r.towardsOpponent ? -1.5f : 1.5f});
        // This velocity climbs at about 35 degrees (one up for every 1.41 along the ground), which
        // matches neither expected elevation. The 30 and 20 degree checks therefore fail if the
        // ball is not relaunched, even in the row where z is positive from the start.
        body->setVelocity({1, 1, 1});
        if (r.towardsOpponent) {
            auto* b = bot->addComponent<BotMe_Return>();
            b->_animator = animator;
            b->onTriggerEnter(*collider);
        } else {
            auto* b = bot->addComponent<BotOps_Return>();
            b->_animator = animator;
            b->onTriggerEnter(*collider);
        }
        EXPECT_TRUE(animator->getTriggerSet(r.trigger));
        EXPECT_EQ(body->velocity().z > 0, r.towardsOpponent);
        EXPECT_NEAR(shots_test::elevationDegrees(body->velocity()), r.towardsOpponent ? 30.0f : 20.0f, 0.01f);
    }
}

TEST_F(PlaneCompanions, AudienceFacesTheBallAndTurnsBackToTheTableSmoothly) {
    eng::Scene& s = engine->scene();
    // The table is reached through its tag in the second half of the test, once no object carries
    // the ball's tag.
    eng::GameObject* table = tagged(s, "Table", tags::kTable, {0, 0.86f, 0});
    (void)table;
    eng::GameObject* crowd = s.createGameObject("Audience");
    crowd->transform().setPosition({5, 3, 0});
    crowd->addComponent<AudienceLookAt>();
    ball->transform().setPosition({0, 1, 1});
    for (int i = 0; i < 3; ++i) engine->frame();  // 0.05 s: two physics steps
    // Facing the ball's ground position at its own height.
    const Vec3 toBall = Vec3{0, 3, 1} - Vec3{5, 3, 0};
    EXPECT_LT(Vec3::angle(crowd->transform().forward(), toBall), 0.1f);

    // Without its tag the ball is no longer a target, which sends the audience back to facing the
    // table.
    ball->setTag("Untagged");
    const Vec3 toTable = Vec3{0, 3, 0} - Vec3{5, 3, 0};
    // The starting angle is about 11.3 degrees: the ball lies 1 to the side over a distance of 5.
    const float before = Vec3::angle(crowd->transform().forward(), toTable);
    for (int i = 0; i < 3; ++i) engine->frame();
    const float after = Vec3::angle(crowd->transform().forward(), toTable);
    // Each step that covers 0.08 of the remaining angle leaves 0.92 of it, so two steps leave
    // about 0.85. The bounds 0.95 and 0.7 accept one to four steps, which allows for how frames
    // and physics steps line up.
    EXPECT_LT(after, 0.95f * before);
    EXPECT_GT(after, 0.7f * before);  // steps of 4 x 0.02 of the way, not a jump
    // 240 frames are 4 s, or about 200 steps, after which practically nothing of the angle is
    // left.
    for (int i = 0; i < 240; ++i) engine->frame();
    EXPECT_LT(Vec3::angle(crowd->transform().forward(), toTable), 0.5f);
}

TEST_F(PlaneCompanions, OpponentHitSoundPlaysItsSource) {
    eng::GameObject* bat = engine->scene().find(tags::kBatAI);
    auto* source = bat->addComponent<eng::AudioSource>();
    // 800 samples at 8000 per second last 0.1 s. No frame runs between the message and the check,
    // so the clip cannot have ended by then.
    source->setClip(eng::AudioClip::createFromFloats("hit", std::vector<float>(800, 0.1f), 8000));
    bat->addComponent<BatAI_Sound>();
    EXPECT_EQ(bat->sendMessage(messages::kBatAISound), 1);
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
