// The stroke detector: each check against its thresholds, the block's 1 s clearing, the labels'
// rise with one count per rise, the profile counters and the rising step `LerpUP`.
#include <string>

#include "game/core/Pong_Sound.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/player/PlayerBehaviourDetector.h"
#include "tests/game/profile/ProfileTestEngine.h"

namespace {

// Builds a small scene around one detector and drives it in two ways. Some tests call its check
// methods directly and read the flags they leave. Others set a flag by hand and run frames, so
// that the detector itself counts the stroke, raises the label and clears the flag when the label
// arrives. gtest makes a new fixture for each test, but the rows of a table inside one test share
// the detector, so they reset its flags or let the label arrive before the next row.
constexpr float kBottomY = 100.0f;
// The labels are created at y = 250, between the two heights, so a rise has to move its label down
// to the bottom before it starts.
constexpr float kTopY = 500.0f;

/// The detector with its paddle, depth markers one metre apart (L = 1), the table's bounce
/// sound, the opponent's follower, the label heights and three hidden labels.
class StrokeDetector : public ProfileTestEngine {
protected:
    void SetUp() override {
        ProfileTestEngine::SetUp();
        profile = createProfileHolder();
        eng::Scene& s = scene();
        // Creation callbacks are held back until endBuild: the detector's fields are assigned
        // after addComponent, yet no set-up error may be logged. The component in the last test is
        // added outside a build and reports its missing BatMe at once.
        s.beginBuild();
        bat = s.createGameObject("Player_Bat");
        place(s.createGameObject("Table"), {0, 0.88f, 0})->setTag(tags::kTable);
        table = s.findWithTag(tags::kTable)->addComponent<Pong_Sound>();
        eng::GameObject* batAI = s.createGameObject("BatAI");
        batAI->setTag(tags::kBatAI);
        follower = batAI->addComponent<BatFollowsBall>();
        follower->setEnabled(false);  // only its anticipated position matters here
        // z = 1.2 lies past the 0.8 limit of the drop-shot check, so a test that wants a drop shot
        // from that check has to lower it.
        follower->AnticipatedPos = {0, 0.9f, 1.2f};
        eng::GameObject* go = s.createGameObject("PlayerBehaviourDetector");
        go->setTag(tags::kPlayerBehaviourDetector);
        detector = go->addComponent<PlayerBehaviourDetector>();
        detector->BatMe = bat;
        detector->EmptyFront = place(s.createGameObject("Empty_Front"), {0, 0, -2.0f});
        detector->EmptyBack = place(s.createGameObject("Empty_Back"), {0, 0, -3.0f});
        detector->EmptySpecUpperPos = place(s.createGameObject("Upper"), {0, kTopY, 0});
        detector->EmptySpecBottomPos = place(s.createGameObject("Bottom"), {0, kBottomY, 0});
        for (int i = 0; i < 3; ++i) {
            // The x values 300, 400 and 500 differ from the markers' x of 0, so a rise that copied
            // a marker's whole position instead of its height would fail the x checks.
            label[i] = place(s.createGameObject("Label" + std::to_string(i)), {300.0f + 100.0f * static_cast<float>(i), 250.0f, 0});
            label[i]->setActive(false);
        }
        detector->TopSpin_label = label[0];
        detector->Step_Around_FH_label = label[1];
        detector->DropShot_label = label[2];
        s.endBuild();
    }

    // Hands the object back so that creating, placing and tagging can be chained in one
    // expression.
    static eng::GameObject* place(eng::GameObject* go, eng::Vec3 p) {
        go->transform().setPosition(p);
        return go;
    }

    /// A return behind the end, as the ball's tracker reports it.
    void returnBehindEnd(eng::Vec3 batPos, eng::Vec3 ballPos) {
        bat->transform().setPosition(batPos);
        detector->_BallCollisionPos = ballPos;
        // The checks run without a frame in between, so labels and counters stay as they were.
        // DropshotCheck is left out because it goes by the opponent's anticipated position and not
        // by this return.
        detector->TopspinCheck();
        detector->StepArdFHCheck();
        detector->BlockOnBounceCheck();
    }

    // Runs frames until the three label strokes are all clear and returns how many it took, from 1
    // to limit. The result is -1 if one is still set, so callers assert a value above 0.
    // BlockOnBounce is not looked at, as it ends by a timer.
    int framesUntilFlagsClear(int limit) {
        for (int i = 1; i <= limit; ++i) {
            engine->frame();
            if (!detector->TopSpin && !detector->StepArdFH && !detector->DropShot) return i;
        }
        return -1;
    }

    Player* profile = nullptr;
    eng::GameObject* bat = nullptr;
    Pong_Sound* table = nullptr;
    BatFollowsBall* follower = nullptr;
    PlayerBehaviourDetector* detector = nullptr;
    eng::GameObject* label[3] = {};
};

TEST_F(StrokeDetector, FindsTheTableAndFollowerOnCreation) {
    EXPECT_EQ(detector->Pong_Sound_Of_Table_Script.get(), table);
    EXPECT_EQ(detector->_BatFollowsBall.get(), follower);
    EXPECT_FALSE(eng::Log::contains("set-up lacks"));
}

// Each row sits close to one limit. In the last row the paddle is 0.8 m from the ball, over the
// 0.7 limit, and the ball is about 0.51 m from the bounce. Topspin wins and the block flag stays
// false, but the delayed clearing is still scheduled.
TEST_F(StrokeDetector, ChecksAgainstTheirThresholds) {
    struct Row {
        const char* what;
        eng::Vec3 bat, ball, bounce;
        bool topSpin, stepAround, block, blockClearing;
    } rows[] = {
        // Paddle-to-ball distance against 0.7 L (L = 1 m).
        {"far on the forehand", {0.3f, 1.0f, -2.0f}, {0.3f, 1.0f, -2.75f}, {0, 0.9f, -0.5f}, true, false, false, false},
        {"far at x < -0.7", {-0.8f, 1.0f, -2.0f}, {-0.8f, 1.0f, -2.75f}, {0, 0.9f, -0.5f}, true, true, false, false},
        {"just inside 0.7 L", {0.3f, 1.0f, -2.0f}, {0.3f, 1.0f, -2.69f}, {0, 0.9f, -0.5f}, false, false, false, false},
        {"near at x < -0.7", {-0.8f, 1.0f, -2.0f}, {-0.8f, 1.0f, -2.3f}, {0, 0.9f, -0.5f}, false, false, false, false},
        // Return within 0.8 m of the last bounce.
        {"block on the bounce", {0.0f, 1.0f, -1.8f}, {0.0f, 1.0f, -1.7f}, {0.0f, 0.9f, -1.2f}, false, false, true, true},
        {"0.85 m from the bounce", {0.0f, 1.0f, -1.8f}, {0.0f, 0.9f, -2.05f}, {0.0f, 0.9f, -1.2f}, false, false, false, false},
        {"topspin near the bounce", {0.0f, 1.0f, -1.0f}, {0.0f, 1.0f, -1.8f}, {0.0f, 0.9f, -1.3f}, true, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        detector->TopSpin = detector->StepArdFH = detector->BlockOnBounce = false;
        // A clearing left pending by the row before would make isInvoking true in a row that
        // expects none, such as the 0.85 m one after the block.
        detector->cancelInvoke();
        table->ballTableCollisionPos = row.bounce;
        returnBehindEnd(row.bat, row.ball);
        EXPECT_EQ(detector->TopSpin, row.topSpin);
        EXPECT_EQ(detector->StepArdFH, row.stepAround);
        EXPECT_EQ(detector->BlockOnBounce, row.block);
        EXPECT_EQ(detector->isInvoking("BlockOnBounceBackToFalse"), row.blockClearing);
        EXPECT_FALSE(detector->DropShot) << "the drop-shot check is not one of these";
    }
}

// The limit is strict: at exactly 0.7 on either side there is no step-around, at 0.71 there is.
// The side is mirrored for the left hand, while topspin depends on distance alone and is expected
// in every row.
TEST_F(StrokeDetector, AStepAroundIsTakenOnTheBackhandSideOfTheHandThatPlays) {
    // A far return (topspin distance) at each x, for both hands; left-handed play reads the
    // setting on creation, so it is set here as the setting would.
    struct Row {
        float x;
        bool rightHanded, leftHanded;
    } rows[] = {{-0.9f, true, false}, {-0.71f, true, false}, {-0.7f, false, false}, {0.0f, false, false},
                {0.7f, false, false}, {0.71f, false, true},  {0.9f, false, true}};
    for (bool left : {false, true}) {
        detector->leftHanded = left;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(left ? "left" : "right") + "-handed at x = " + std::to_string(row.x));
            detector->TopSpin = detector->StepArdFH = false;
            returnBehindEnd({row.x, 1.0f, -2.0f}, {row.x, 1.0f, -2.75f});
            EXPECT_TRUE(detector->TopSpin);
            EXPECT_EQ(detector->StepArdFH, left ? row.leftHanded : row.rightHanded);
        }
    }
    // Near the ball it is no step-around on either side.
    detector->StepArdFH = false;
    // The loop ends with left-handed play, so x = 0.9 would count if the ball were far. The paddle
    // is 0.3 m from it, and that distance alone rules the stroke out.
    returnBehindEnd({0.9f, 1.0f, -2.0f}, {0.9f, 1.0f, -2.3f});
    EXPECT_FALSE(detector->StepArdFH);
}

TEST_F(StrokeDetector, DropShotWhenTheOpponentAnticipatesAShortBall) {
    // The limit of 0.8 is exclusive, and a negative z, on the player's side of the net, still
    // counts as short.
    for (auto [z, expected] : {std::pair{0.79f, true}, {0.8f, false}, {-0.2f, true}, {1.5f, false}}) {
        SCOPED_TRACE(z);
        detector->DropShot = false;
        follower->AnticipatedPos.z = z;
        detector->DropshotCheck();
        EXPECT_EQ(detector->DropShot, expected);
    }
}

TEST_F(StrokeDetector, BlockOnTheBounceLastsOneSecond) {
    table->ballTableCollisionPos = {0, 0.9f, -1.2f};
    returnBehindEnd({0, 1.0f, -1.8f}, {0, 1.0f, -1.6f});
    ASSERT_TRUE(detector->BlockOnBounce);
    engine->runFrames(54);  // 0.9 s
    EXPECT_TRUE(detector->BlockOnBounce);
    // 54 and 12 frames make 66, or 1.1 s at 60 frames a second, so the clearing is pinned between
    // 0.9 and 1.1 s.
    engine->runFrames(12);
    EXPECT_FALSE(detector->BlockOnBounce);
}

// Pointers to members let one body test three strokes. A row sets its flag, lets the label rise
// once, sets the flag again during the rise, then starts a second rise after a frame with the flag
// clear.
TEST_F(StrokeDetector, EachFloatingStrokeCountsOncePerRiseOfItsLabel) {
    struct Row {
        const char* what;
        bool PlayerBehaviourDetector::*flag;
        int labelIndex;
        int32_t Player::*counter;
    } rows[] = {
        {"topspin", &PlayerBehaviourDetector::TopSpin, 0, &Player::topSpinCounts},
        {"step-around forehand", &PlayerBehaviourDetector::StepArdFH, 1, &Player::stepAroundFHCounts},
        {"drop shot", &PlayerBehaviourDetector::DropShot, 2, &Player::dropShotCounts},
    };
    // Runs on across the rows because specScore is one total for all strokes: two rises in each of
    // three rows bring it to 6.
    int score = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        eng::GameObject* lbl = label[row.labelIndex];
        const float x = lbl->transform().position().x;
        detector->*row.flag = true;
        engine->frame();
        EXPECT_EQ(detector->specScore, ++score);
        EXPECT_EQ(profile->*row.counter, 1);
        EXPECT_TRUE(lbl->activeSelf());
        const float y1 = lbl->transform().position().y;
        EXPECT_GT(y1, kBottomY) << "starts from the bottom height and rises";
        EXPECT_LT(y1, kTopY);
        EXPECT_FLOAT_EQ(lbl->transform().position().x, x);

        engine->runFrames(5);
        detector->*row.flag = true;  // another return while the label floats
        EXPECT_GT(lbl->transform().position().y, y1);
        ASSERT_GT(framesUntilFlagsClear(600), 0) << "the label arrives";
        EXPECT_EQ(detector->specScore, score) << "counted once per rise";
        EXPECT_EQ(profile->*row.counter, 1);
        EXPECT_FALSE(lbl->activeSelf());
        // The label may stop short of the top by the arrival distance, so the exact top height is
        // not expected; 0.01 absorbs rounding.
        EXPECT_GT(lbl->transform().position().y, kTopY - PlayerBehaviourDetector::kLabelArrival - 0.01f);

        // Without this frame the detector would not see the flag fall, and the second rise would
        // pass for a continuation of the first.
        engine->frame();  // the clear flag is seen: the next rise may count
        detector->*row.flag = true;
        engine->frame();
        EXPECT_EQ(detector->specScore, ++score);
        EXPECT_EQ(profile->*row.counter, 2);
        // The label was last left near the top. If it were not moved down before rising, it would
        // still be within 1 unit of the top here.
        EXPECT_LT(lbl->transform().position().y, kTopY - 1.0f) << "moved back to the bottom first";
        ASSERT_GT(framesUntilFlagsClear(600), 0);
        engine->frame();
    }
    // Read from the profile of a new scene, so the counts must have outlived the scene that made
    // them.
    Player* reloaded = nextScene();
    EXPECT_EQ(reloaded->topSpinCounts, 2);
    EXPECT_EQ(reloaded->stepAroundFHCounts, 2);
    EXPECT_EQ(reloaded->dropShotCounts, 2);
}

TEST_F(StrokeDetector, FarReturnAtTheBackhandCountsTopspinAndStepAround) {
    table->ballTableCollisionPos = {0, 0.9f, 1.0f};
    // The paddle is 0.9 m from the ball and at x = -0.9, past both limits, so a single return
    // scores 2. The ball is far from the bounce at z = 1, which keeps the block out of it.
    returnBehindEnd({-0.9f, 1.0f, -2.0f}, {-0.9f, 1.0f, -2.9f});
    engine->frame();
    EXPECT_EQ(detector->specScore, 2);
    EXPECT_EQ(profile->topSpinCounts, 1);
    EXPECT_EQ(profile->stepAroundFHCounts, 1);
    EXPECT_TRUE(label[0]->activeSelf());
    EXPECT_TRUE(label[1]->activeSelf());
    ASSERT_GT(framesUntilFlagsClear(600), 0) << "both flags end together";
    EXPECT_FALSE(label[0]->activeSelf());
    EXPECT_FALSE(label[1]->activeSelf());
}

// The two strokes differ here: a floating topspin label keeps its flag set frame after frame,
// while a drop-shot flag cleared from elsewhere stays clear.
TEST_F(StrokeDetector, TopspinLastsWhileItsLabelFloats) {
    detector->TopSpin = true;
    engine->frame();
    detector->TopSpin = false;  // cleared elsewhere: the floating label sets it again
    engine->frame();
    EXPECT_TRUE(detector->TopSpin);
    detector->DropShot = true;
    engine->frame();
    detector->DropShot = false;  // an active drop-shot label does not set it again
    engine->frame();
    EXPECT_FALSE(detector->DropShot);
}

TEST_F(StrokeDetector, OneRisingStepMovesTheLabelByTenTimesTheFrameTime) {
    engine->frame();
    eng::GameObject* lbl = label[2];
    lbl->transform().setPosition({400.0f, kBottomY, 0});
    // Flags and a label that do not belong to the raised label are set on purpose, to show that
    // arrival clears them too and that a step short of the top does not.
    detector->TopSpin = detector->StepArdFH = true;
    label[1]->setActive(true);
    // The routine runs up to its first wait inside startRoutine, so the result of one step can be
    // read without another frame.
    detector->startRoutine(detector->LerpUP(lbl));
    // The step covers the fraction t of the remaining way. With a rate of 10 and a frame of 1/60
    // s, t is about 0.167 and the label goes from 100 to about 166.7.
    const float t = PlayerBehaviourDetector::kLabelRiseRate * eng::Time::deltaTime();
    EXPECT_TRUE(lbl->activeSelf());
    EXPECT_NEAR(lbl->transform().position().y, kBottomY + (kTopY - kBottomY) * t, 1e-3f);
    EXPECT_FLOAT_EQ(lbl->transform().position().x, 400.0f);
    EXPECT_TRUE(detector->TopSpin);

    // Only 0.04 below the top, so one more step brings the label within the arrival distance.
    lbl->transform().setPosition({400.0f, kTopY - 0.04f, 0});
    detector->startRoutine(detector->LerpUP(lbl));
    EXPECT_FALSE(lbl->activeSelf()) << "arrived";
    EXPECT_FALSE(label[1]->activeSelf()) << "the step-around label goes with it";
    EXPECT_FALSE(detector->TopSpin);
    EXPECT_FALSE(detector->StepArdFH);
    EXPECT_FALSE(detector->DropShot);
}

TEST_F(StrokeDetector, MissingSetUpIsLoggedAndRecognisesNothing) {
    auto* bare = scene().createGameObject("Bare")->addComponent<PlayerBehaviourDetector>();
    EXPECT_TRUE(eng::Log::contains("set-up lacks BatMe"));
    bare->_BallCollisionPos = {0, 1, -2.9f};
    bare->TopspinCheck();
    bare->StepArdFHCheck();
    EXPECT_FALSE(bare->TopSpin || bare->StepArdFH);
    // The flag is set by hand because the checks recognise nothing without a paddle. The second
    // frame below shows that the stroke is not counted again.
    bare->DropShot = true;  // counted, and with no label to rise it ends at once
    engine->frame();
    EXPECT_EQ(bare->specScore, 1);
    EXPECT_FALSE(bare->DropShot);
    engine->frame();
    EXPECT_EQ(bare->specScore, 1);
}

}  // namespace
