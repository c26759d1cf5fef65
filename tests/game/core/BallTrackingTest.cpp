// Flight tracking on the ball: the return event, the miss rule, slow motion, the reminder and
// the location flags.
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "game/core/PingPong_Direction.h"
#include "game/core/PingPong_Location.h"
#include "game/core/slowMoMod.h"
#include "BallTestScene.h"

namespace {

using namespace ball_test;

// Fixture for a ball whose position and velocity the tests script frame by frame. The tests call
// load() first and makeBall() second, then feed motion through legs() or fly() and read the state
// that the components left behind.
class BallTracking : public BallScene {
protected:
    void SetUp() override {
        BallScene::SetUp();
        // slowMotion is static and outlives a test, so it is set to 1 both here and in TearDown;
        // the slow motion table writes 0 to it in one row.
        slowMoMod::slowMotion = 1;
    }
    void TearDown() override {
        slowMoMod::slowMotion = 1;
        BallScene::TearDown();
    }
    // Overwrites `ball` and `direction`, so after a new load() it must be called again before
    // either pointer is used.
    void makeBall(const eng::Vec3& at = {0, 1.0f, 0.5f}) {
        ball = scriptedBall(at);
        direction = ball->addComponent<PingPong_Direction>();
        ball->addComponent<PingPong_Location>();
    }
    /// `frames` frames with velocity z `vz` at position z `z`.
    void legs(float vz, float z, int frames) {
        // The same position and velocity are passed on each frame, so the leg differs from its
        // neighbours just in z and in the sign of vz.
        for (int i = 0; i < frames; ++i) fly(ball, {0.1f, 1.0f, z}, {0, 0.5f, vz});
    }
    eng::GameObject* ball = nullptr;
    PingPong_Direction* direction = nullptr;
};

struct FlightCase {
    const char* label;
    std::vector<float> legs;  ///< velocity z of successive 5-frame legs
    // Expected HitCounts once the legs have been flown.
    int returns;
};

// A return is counted when the ball goes away after it has come in. In {4, -4, 4} the first leg
// has no incoming leg before it and counts nothing, while the third follows -4 and counts one. A
// zero velocity neither clears a recorded approach ({-4, 0, 4} gives 1) nor starts a new one ({-4,
// 4, 4, 4, 0, 4} still gives 1).
TEST_F(BallTracking, ReturnEventOncePerPlayerHitAndNeverOnAServe) {
    const FlightCase cases[] = {
        {"player's serve goes straight to the opponent", {4}, 0},
        {"serve, opponent's return, player's return", {4, -4, 4}, 1},
        {"two full exchanges", {-4, 4, -4, 4}, 2},
        {"a ball stopping on its way in keeps its direction", {-4, 0, 4}, 1},
        {"a ball only coming in is not returned", {-4, 0, -4}, 0},
        {"a long flight away counts once", {-4, 4, 4, 4, 0, 4}, 1},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Reloaded for each row because the expected counts start from zero. The miss table below
        // gives kZen odds of 0, so the miss rule should not interfere here.
        load(kZen);
        makeBall();
        for (float vz : c.legs) legs(vz, vz < 0 ? -0.5f : 0.5f, 5);
        EXPECT_EQ(counter->HitCounts, c.returns);
    }
}

TEST_F(BallTracking, ReturnPlaysTheReturnSoundAndResetsTheRecord) {
    load(kCareer);
    makeBall();
    auto* source = ball->addComponent<eng::AudioSource>();
    // With play-on-awake off, isPlaying() below can be true just because the return started the
    // sound.
    source->setPlayOnAwake(false);
    direction->_audioSource = source;
    // 4410 samples at 44100 Hz make a clip of 0.1 s, so there is something left to play when the
    // check runs after the returning frame.
    direction->_audioClips = {eng::AudioClip::createFromFloats("hit", std::vector<float>(4410, 0.1f), 44100)};
    legs(-4, -1.8f, 3);  // behind the end: the louder volume
    legs(4, -1.8f, 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.05f);
    // The record of the approach is cleared by the return, which is what lets the next incoming
    // leg count as a new one.
    EXPECT_FALSE(direction->_towards_Me_Record);
    legs(-4, -1.2f, 3);  // over the table: the soft volume
    legs(4, -1.2f, 1);
    EXPECT_FLOAT_EQ(source->volume(), 0.005f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.0f);
    EXPECT_EQ(counter->HitCounts, 2);
}

struct MissCase {
    const SceneKind* kind;
    int countBefore;  ///< the counter before this return; the rule sees it plus one
    // Expected share of draws that turn the ball's tag into kPingPongBypass.
    double odds;
};

// The odds depend on the count that the rule sees, one above countBefore. For kLegend a seen count
// of 1 gives 0, 2 gives 1/6, 3 gives 1/5, and both 4 and 10 give 1/4.
TEST_F(BallTracking, MissRuleOddsByHitCountAndScene) {
    const MissCase cases[] = {
        {&kLegend, 0, 0.0},          {&kLegend, 1, 1.0 / 6},      {&kLegend, 2, 1.0 / 5},
        {&kLegend, 3, 1.0 / 4},      {&kLegend, 9, 1.0 / 4},      {&kLegendEasy, 1, 1.0 / 4},
        {&kLegendEasy, 2, 1.0 / 3},  {&kLegendEasy, 5, 1.0 / 2},  {&kCareer, 1, 1.0 / 6},
        {&kCareer, 4, 1.0 / 4},      {&kPractice, 5, 0.0},        {&kZen, 5, 0.0},
    };
    // At 6000 draws the standard error is at most about 0.0065 (for odds of 1/2), so the 0.025
    // tolerance leaves room for chance. It is still narrower than the 0.033 between 1/6 and 1/5,
    // the closest odds in the table.
    constexpr int kDraws = 6000;
    for (const MissCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind->label) + " after " + std::to_string(c.countBefore) + " hits");
        load(*c.kind);
        makeBall();
        engine->frame();  // awake
        int misses = 0;
        for (int i = 0; i < kDraws; ++i) {
            // A miss leaves the bypass tag on the ball, so without this reset each later draw
            // would be counted as a miss too.
            ball->setTag(tags::kPingPongBall);
            counter->HitCounts = c.countBefore + 1;
            direction->RNG_for_changing_tag();
            if (ball->compareTag(tags::kPingPongBypass)) ++misses;
        }
        EXPECT_NEAR(static_cast<double>(misses) / kDraws, c.odds, 0.025);
        // One message goes to the plane per miss, and none for a draw that leaves the tag alone.
        EXPECT_EQ(plane->count(messages::kOffPlaneAICol), misses);
    }
}

// Here the rule is reached through flight and not by a direct call. Two outgoing frames give one
// message, so the rule belongs to the moment of return and not to each frame away.
TEST_F(BallTracking, MissRuleRunsOnTheReturnItself) {
    load(kLegendEasy);
    makeBall();
    direction->RNG_Change_Ball_Tag = 1;  // a set-up draw of 1: the first returns miss
    legs(-4, -0.5f, 3);
    legs(4, 0.5f, 2);
    EXPECT_TRUE(ball->compareTag(tags::kPingPongBypass));
    EXPECT_EQ(plane->count(messages::kOffPlaneAICol), 1);
}

struct SlowCase {
    const char* label;
    int slowMotion;
    float z;
    float vz;
    float expectedScale;
};

TEST_F(BallTracking, SlowMotionForBallsComingToThePlayer) {
    const SlowCase cases[] = {
        {"coming, past z = -1, switch on", 1, -1.2f, -4, 0.5f},
        {"coming, past z = -1, switch off", 0, -1.2f, -4, 1.0f},
        {"coming, not yet at z = -1", 1, -0.8f, -4, 1.0f},
        {"stopped after coming in keeps slow motion", 1, -1.2f, 0, 0.5f},
        {"going away restores the normal scale", 1, -1.2f, 4, 1.0f},
    };
    for (const SlowCase& c : cases) {
        SCOPED_TRACE(c.label);
        load(kCareer);
        // The time scale is global, so a row that ends at 0.5 would otherwise affect the next one.
        eng::Time::setTimeScale(1.0f);
        slowMoMod::slowMotion = c.slowMotion;
        makeBall({0, 1.0f, -0.5f});
        // Two incoming frames at z = -0.5 record the approach without passing z = -1. The row that
        // then stops at -1.2 needs that record to get slow motion.
        legs(-4, -0.5f, 2);
        legs(c.vz, c.z, 3);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), c.expectedScale);
    }
}

TEST_F(BallTracking, SlowMotionEndsWithTheReturnAndLeavesAPausedGameAlone) {
    load(kCareer);
    makeBall({0, 1.0f, -1.2f});
    legs(-4, -1.2f, 3);
    // An assertion, because the checks after it mean nothing unless slow motion has really begun.
    ASSERT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
    legs(4, -1.3f, 1);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), direction->timeScaling);
    // A scale of 0 stands for the pause. The outgoing frames that follow must not write the normal
    // scale over it, or the game would resume by itself.
    eng::Time::setTimeScale(0.0f);
    legs(4, 0.3f, 2);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f);
}

struct ReminderCase {
    const char* label;
    const char* sceneName;
    float vz;
    bool touching;
    bool shownAfter;
};

TEST_F(BallTracking, TouchReminderHides) {
    const ReminderCase cases[] = {
        {"going away in a legend scene", scenes::kLegendDefault, 4, false, false},
        {"going away in the standard match stays", scenes::kStandardMatch, 4, false, true},
        {"a touch hides it while the ball comes", scenes::kStandardMatch, -4, true, false},
    };
    for (const ReminderCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Copies kCareer and swaps the scene name, so the rows differ in name and touch but not in
        // the other settings of the scene kind.
        SceneKind kind = kCareer;
        kind.sceneName = c.sceneName;
        load(kind);
        makeBall();
        // Both parts start visible; otherwise a hidden reminder would prove nothing.
        reminder->setEnabled(true);
        reminderText->setEnabled(true);
        if (c.touching) engine->input().pointerDown(0, {100, 100});
        legs(c.vz, 0.5f, 2);
        EXPECT_EQ(reminder->enabled(), c.shownAfter);
        EXPECT_EQ(reminderText->enabled(), c.shownAfter);
    }
}

struct TipsAskCase {
    const char* label;
    const char* sceneName;
    bool touching;
    bool asks;
};

// The tips button owns its colour state; the ball coming in untouched asks it to remind.
TEST_F(BallTracking, UntouchedIncomingBallAsksTheTipsButtonToRemind) {
    const TipsAskCase cases[] = {
        {"legend scene, no finger", scenes::kLegendDefault, false, true},
        {"lesson 1 never reminds", scenes::kP1, false, false},
        {"backhand lesson never reminds", scenes::kPBH, false, false},
        {"a finger on the screen", scenes::kLegendDefault, true, false},
    };
    for (const TipsAskCase& c : cases) {
        SCOPED_TRACE(c.label);
        SceneKind kind = kCareer;
        kind.sceneName = c.sceneName;
        load(kind);
        auto* tips = tagged(engine->scene(), "Tips", tags::kButtonTips)
                         ->addComponent<MessageCounter>(std::vector<const char*>{messages::kRemindIfTipsOn});
        makeBall();
        // Starts hidden, so the last check in the loop would catch the ball's components showing
        // it themselves.
        reminder->setEnabled(false);
        if (c.touching) engine->input().pointerDown(0, {100, 100});
        legs(-4, 0.5f, 2);
        // Compares with zero and not an exact count, since the request may repeat over the two
        // incoming frames.
        EXPECT_EQ(tips->count(messages::kRemindIfTipsOn) > 0, c.asks);
        EXPECT_FALSE(reminder->enabled()) << "only the tips button shows it";
    }
}

TEST_F(BallTracking, LocationFlagsAndDepthBands) {
    load(kCareer);
    eng::Scene& s = engine->scene();
    // Depth markers 0.2, 0.5 and 0.9 m behind the centre marker.
    tagged(s, "Centre", tags::kEmptyCentre)->transform().setPosition({0, 1, -1.4f});
    tagged(s, "ForeFront", tags::kEmptyForeFront)->transform().setPosition({0, 1, -1.6f});
    tagged(s, "Front", tags::kEmptyFront)->transform().setPosition({0, 1, -1.9f});
    tagged(s, "Back", tags::kEmptyBack)->transform().setPosition({0, 1, -2.3f});
    makeBall({0, 1, -1.75f});
    auto* location = ball->getComponent<PingPong_Location>();
    // One frame's position with the flags expected after it. With the markers above, z = -1.75
    // lies between -1.6 and -1.9 (in front), -2.0 between -1.9 and -2.3 (between), and -2.5 past
    // -2.3 (behind). At x = 0 neither axis flag is set.
    struct Band {
        float x, z;
        bool mine, theirs, inFront, between, behind, right, left;
    } const bands[] = {
        {0.2f, -1.75f, true, false, true, false, false, true, false},
        {-0.2f, -2.0f, true, false, false, true, false, false, true},
        {0.0f, -2.5f, true, false, false, false, true, false, false},
        // Over the opponent's half the band is kept from the last frame over the player's.
        {0.3f, 0.4f, false, true, false, false, true, false, false},
        {0.3f, 0.0f, false, false, false, false, true, false, false},
    };
    // The order of the rows matters: the same ball is used throughout, and the last two rows
    // expect the `behind` that the third one set. The axis flags are not kept that way; x = 0.3
    // gives false for both there.
    for (const Band& b : bands) {
        SCOPED_TRACE(testing::Message() << "x " << b.x << " z " << b.z);
        fly(ball, {b.x, 1, b.z}, {0, 0, -1});
        EXPECT_EQ(location->MySide, b.mine);
        EXPECT_EQ(location->AISide, b.theirs);
        EXPECT_EQ(location->_infrontofIBs_Ball, b.inFront);
        EXPECT_EQ(location->betweenTwoIBs_Ball, b.between);
        EXPECT_EQ(location->behindIbs_Ball, b.behind);
        EXPECT_EQ(location->Right_Of_Axis_Ball, b.right);
        EXPECT_EQ(location->Left_Of_Axis_Ball, b.left);
    }
}

}  // namespace
