// The lesson grade thresholds, the unlock rule and the practice clock, in small fixture scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/practice/GradingPrac.h"
#include "game/practice/LessonCatalogue.h"
#include "game/practice/LessonNames.h"
#include "game/practice/Level.h"
#include "game/practice/PracticeResultsScore.h"
#include "game/practice/Scene2.h"
#include "game/practice/StrokeCountUp.h"
#include "game/practice/colourChangeTiips.h"
#include "game/profile/Player.h"
#include "tests/game/GameTestEngine.h"

namespace {

// One row of the threshold table: the scene picks the column and the total must earn exactly this
// grade. Rows come in pairs around an edge, so {kP1, 4, "E"} and {kP1, 5, "D"} together fix the
// start of D at 5. Lessons that share thresholds split a column's edges between them: kP1 shows
// that 9 is still C, and kPBH shows that 10 is already B.
struct GradeCase {
    const char* scene;
    int total;
    const char* grade;
};

class LessonGrades : public ::testing::TestWithParam<GradeCase> {};

TEST_P(LessonGrades, TotalsGetTheirLetter) {
    const GradeCase& c = GetParam();
    // gradeFor can return null, as it does for a negative total, so the pointer is asserted before
    // its text is compared. EXPECT_STREQ compares characters; comparing the pointers would depend
    // on where the literals are stored.
    const char* grade = LessonCatalogue::gradeFor(c.scene, c.total);
    ASSERT_NE(grade, nullptr);
    EXPECT_STREQ(grade, c.grade) << c.scene << " total " << c.total;
}

// Both sides of every threshold of every column.
INSTANTIATE_TEST_SUITE_P(
    EveryEdge, LessonGrades,
    ::testing::Values(
        GradeCase{scenes::kP1, 0, "E"}, GradeCase{scenes::kP1, 4, "E"}, GradeCase{scenes::kP1, 5, "D"}, GradeCase{scenes::kP1, 7, "D"},
        GradeCase{scenes::kP1, 8, "C"}, GradeCase{scenes::kP1, 9, "C"}, GradeCase{scenes::kPBH, 10, "B"}, GradeCase{scenes::kPBH, 12, "B"},
        GradeCase{scenes::kPBH, 13, "A"}, GradeCase{scenes::kPBH, 14, "A"}, GradeCase{scenes::kP1, 15, "A+"}, GradeCase{scenes::kP1, 22, "A+"},
        GradeCase{scenes::kP1, 23, "S!"}, GradeCase{scenes::kPBH, 400, "S!"},
        GradeCase{scenes::kP1II, 4, "E"}, GradeCase{scenes::kP1II, 5, "D"}, GradeCase{scenes::kPBHII, 7, "D"}, GradeCase{scenes::kPBHII, 8, "C"},
        GradeCase{scenes::kP1II, 9, "C"}, GradeCase{scenes::kP1II, 10, "B"}, GradeCase{scenes::kP1II, 12, "B"}, GradeCase{scenes::kP1II, 13, "A"},
        GradeCase{scenes::kPBHII, 17, "A"}, GradeCase{scenes::kPBHII, 18, "A+"}, GradeCase{scenes::kP1II, 23, "A+"}, GradeCase{scenes::kP1II, 24, "S!"},
        GradeCase{scenes::kPStepAroundFH, 4, "E"}, GradeCase{scenes::kPStepAroundFH, 5, "D"}, GradeCase{scenes::kPStepAroundFH, 9, "D"},
        GradeCase{scenes::kPStepAroundFH, 10, "C"}, GradeCase{scenes::kPStepAroundFH, 14, "C"}, GradeCase{scenes::kPStepAroundFH, 15, "B"},
        GradeCase{scenes::kPStepAroundFH, 39, "B"}, GradeCase{scenes::kPStepAroundFH, 40, "A"}, GradeCase{scenes::kPStepAroundFH, 49, "A"},
        GradeCase{scenes::kPStepAroundFH, 50, "A+"}, GradeCase{scenes::kPStepAroundFH, 54, "A+"}, GradeCase{scenes::kPStepAroundFH, 55, "S!"},
        GradeCase{scenes::kPBlock, 7, "E"}, GradeCase{scenes::kPBlock, 8, "D"}, GradeCase{scenes::kPBlock, 14, "D"}, GradeCase{scenes::kPBlock, 15, "C"},
        GradeCase{scenes::kPBlock, 22, "C"}, GradeCase{scenes::kPBlock, 23, "B"}, GradeCase{scenes::kPBlock, 44, "B"}, GradeCase{scenes::kPBlock, 45, "A"},
        GradeCase{scenes::kPBlock, 54, "A"}, GradeCase{scenes::kPBlock, 55, "A+"}, GradeCase{scenes::kPBlock, 59, "A+"}, GradeCase{scenes::kPBlock, 60, "S!"},
        GradeCase{scenes::kPFHBH, 4, "E"}, GradeCase{scenes::kPFHBH, 5, "D"}, GradeCase{scenes::kPBHMidFH, 9, "D"}, GradeCase{scenes::kPBHMidFH, 10, "C"},
        GradeCase{scenes::kPRandom, 14, "C"}, GradeCase{scenes::kPRandom, 15, "B"}, GradeCase{scenes::kPRandom, 34, "B"}, GradeCase{scenes::kPFHBH, 35, "A"},
        GradeCase{scenes::kPFHBH, 42, "A"}, GradeCase{scenes::kPBHMidFH, 43, "A+"}, GradeCase{scenes::kPRandom, 49, "A+"}, GradeCase{scenes::kPRandom, 50, "S!"}));

// Covers what the edge table leaves out: a total below zero, the pass mark, and the catalogue's
// numbering.
TEST(LessonGradesTable, NegativeTotalsGetNoLetterAndOnlyCAndBetterPass) {
    EXPECT_EQ(LessonCatalogue::gradeFor(scenes::kP1, -1), nullptr);
    // A grade has to match as a whole: "S" is refused although "S!" passes, and so is the empty
    // text.
    for (const char* g : {"E", "D", "", "S"}) EXPECT_FALSE(LessonCatalogue::passing(g)) << g;
    for (const char* g : {"C", "B", "A", "A+", "S!"}) EXPECT_TRUE(LessonCatalogue::passing(g)) << g;
    // Goes from number to scene name and back to the number. If two lessons had the same scene
    // name, byScene could give back just one of them, and the other number would fail here.
    for (int n = 1; n <= LessonCatalogue::kCount; ++n) EXPECT_EQ(LessonCatalogue::byScene(LessonCatalogue::byNumber(n)->scene)->number, n);
    // Numbering starts at 1, so 0 and 10 are the nearest numbers outside the nine lessons and must
    // give null instead of a neighbouring entry.
    EXPECT_EQ(LessonCatalogue::byNumber(0), nullptr);
    EXPECT_EQ(LessonCatalogue::byNumber(10), nullptr);
}

// Base for the tests that need a profile. A test starts with its own data directory and engine,
// and may call fresh() again halfway to see what a newly loaded scene reads back from that
// directory.
class PracticeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = game_test::freshDataDir("tt-lesson-grading");
        engine = game_test::quietEngine(dataDir);
        fresh();
    }
    // Replaces the scene but leaves the data directory alone, so saved progress survives while
    // objects do not. Pointers taken before the call belong to the former scene; profile is set
    // again here for that reason.
    void fresh() {
        engine->resetScene("Fixture");
        eng::GameObject* saving = engine->scene().createGameObject("Saving");
        saving->setTag(tags::kSaving);
        profile = saving->addComponent<Player>();
    }
    void TearDown() override {
        // The engine goes first, so that nothing in it still uses the directory when the files are
        // removed.
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }
    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    Player* profile = nullptr;
};

// One run of the unlock rule: the number on the scene's Level marker, and LessonsUnlocked before
// and after. {kP1II, 3, 3, 4} reads: lesson 3 finished while 3 is the newest open lesson, so 4
// opens.
struct UnlockCase {
    const char* scene;
    int level;
    int progressBefore;
    int progressAfter;
};

// PracticeFixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class UnlockRule : public PracticeFixture, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockRule, OpensTheNextLessonOnlyFromTheNewestOne) {
    const UnlockCase& c = GetParam();
    profile->change([&](Player& p) { p.LessonsUnlocked = c.progressBefore; });
    eng::GameObject* marker = engine->scene().createGameObject("Level");
    marker->setTag(tags::kLevel);
    marker->addComponent<Level>()->level = c.level;
    auto* grader = engine->scene().createGameObject("Grade")->addComponent<GradingPrac>();
    // The marker and the grader both exist before this frame, so the grader starts up with the
    // lesson number in place. The scene name is set after it, which replaces whatever the start-up
    // stored there.
    engine->frame();
    grader->scene = c.scene;
    grader->UnlockNextLession();
    grader->UnlockNextLession();  // at most one step per scene load
    // What was saved is what a new scene loads.
    fresh();
    // fresh() has pointed profile at a new Player, so this reads the stored progress and not the
    // object that was changed above.
    EXPECT_EQ(profile->LessonsUnlocked, c.progressAfter);
}

// The first two lessons carry level 0 and raise progress to a fixed value without lowering it: kP1
// turns 0 into 2 but leaves 5, and kPBH turns 0 or 2 into 3. The later lessons need progress equal
// to their level: level 4 changes neither 7 (already past it) nor 2 (not yet there). The last
// lesson moves 9 to 10, one beyond the highest lesson number.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnlockRule,
    ::testing::Values(UnlockCase{scenes::kP1, 0, 0, 2}, UnlockCase{scenes::kP1, 0, 2, 2}, UnlockCase{scenes::kP1, 0, 5, 5},
                      UnlockCase{scenes::kPBH, 0, 0, 3}, UnlockCase{scenes::kPBH, 0, 2, 3}, UnlockCase{scenes::kPBH, 0, 3, 3},
                      UnlockCase{scenes::kP1II, 3, 3, 4}, UnlockCase{scenes::kPBHII, 4, 7, 7}, UnlockCase{scenes::kPBHII, 4, 2, 2},
                      UnlockCase{scenes::kPRandom, 9, 9, 10}, UnlockCase{scenes::kPRandom, 9, 10, 10}));

/// The practice clock with its texts, the time-up screen and the results canvas.
class PracticeClock : public PracticeFixture {
protected:
    // Builds the scene first and adds the clock last, then runs one frame, so that the clock's
    // start-up finds its texts, sounds, canvases and launcher in place.
    void SetUp() override {
        PracticeFixture::SetUp();
        eng::GameObject* canvas = eng::ui::createCanvas(objects::kCanvasEffects, 1);
        // Elements are found by name, so these strings have to agree with the names in objects::
        // that the tests look up, such as kClockText; find would otherwise return nothing to read
        // a text from.
        for (const char* name : {"Text", "Score", "P1"}) {
            eng::GameObject* go = eng::ui::createElement(name, canvas->transform(), {}, {100, 100});
            go->addComponent<eng::Text>();
        }
        eng::ui::createElement(objects::kScorePivot, canvas->transform(), {}, {10, 10});
        // The ticking on the clock text, the five-seconds alarm on "Clock".
        ticking = eng::GameObject::find(objects::kClockText)->addComponent<eng::AudioSource>();
        ticking->setClip(eng::Resources::loadShared<eng::AudioClip>("Sounds/ClockTick"));
        ticking->setLoop(true);
        alarm = eng::ui::createElement("Clock", canvas->transform(), {}, {10, 10})->addComponent<eng::AudioSource>();
        alarm->setClip(eng::Resources::loadShared<eng::AudioClip>("Sounds/FiveSecondsAlarm"));
        // Without this the sources could sound as soon as the scene starts, and isPlaying() would
        // no longer show that the clock started them.
        for (eng::AudioSource* s : {ticking, alarm}) s->setPlayOnAwake(false);
        eng::ui::createElement("Fakefire", canvas->transform(), {500, 0}, {10, 10});
        eng::GameObject* timesUp = eng::ui::createCanvas("TimesUp", 2);
        timesUp->setTag(tags::kTimesUp);
        // The time-up screen and the results both start hidden, so finding one enabled later means
        // that the clock's run opened it.
        timesUp->getComponent<eng::Canvas>()->setEnabled(false);
        results = eng::ui::createCanvas(objects::kCanvasResults, 3)->getComponent<eng::Canvas>();
        results->setEnabled(false);
        launcher = engine->scene().createGameObject(objects::kBallLaunchEmpty);
        clock = canvas->addComponent<Scene2>();
        engine->frame();
    }
    std::string clockText() const { return eng::GameObject::find(objects::kClockText)->getComponent<eng::Text>()->text; }
    void runGameSeconds(double s) { engine->runSeconds(s); }
    Scene2* clock = nullptr;
    eng::AudioSource* ticking = nullptr;
    eng::AudioSource* alarm = nullptr;
    eng::Canvas* results = nullptr;
    eng::GameObject* launcher = nullptr;
};

TEST_F(PracticeClock, CountsDownThirtySecondsPaddingOnlyBelowTen) {
    clock->starttimer();
    runGameSeconds(0.9);
    EXPECT_FALSE(ticking->isPlaying()) << "the ticking starts with the first tick";
    // Brings the total to 1.01 s, just past the first tick, so 30 has become 29. The small excess
    // keeps the later checks clear of the tick edges as well: 21.01 s gives 9 and 25.01 s gives 5.
    runGameSeconds(0.11);
    EXPECT_EQ(clockText(), "00:29");
    EXPECT_TRUE(ticking->isPlaying());
    runGameSeconds(20.0);
    EXPECT_EQ(clockText(), "00:09");
    clock->starttimer();  // a call while it runs changes nothing
    // Still 9 and not 30: the second starttimer() neither restarts the count nor sets it back.
    EXPECT_EQ(clock->secondi, 9);
    EXPECT_FALSE(alarm->isPlaying());
    runGameSeconds(4.0);
    EXPECT_EQ(clockText(), "00:05");
    EXPECT_TRUE(alarm->isPlaying()) << "the five-seconds alarm";
    // Ends at about 30.2 s, a little after the last tick, to show that the count stays at zero and
    // does not run below it.
    runGameSeconds(5.2);
    EXPECT_EQ(clockText(), "00:00");
    EXPECT_EQ(clock->countdowni, 0);
}

TEST_F(PracticeClock, TimeUpStopsTheDrillAndOnlyALateTouchOpensTheResults) {
    clock->starttimer();
    // Thirty seconds of countdown plus one, which leaves time for the 0.2 s delay before the drill
    // stops.
    runGameSeconds(31.0);
    EXPECT_FALSE(launcher->activeSelf()) << "the drill stops 0.2 s after zero";
    EXPECT_TRUE(eng::GameObject::findWithTag(tags::kTimesUp)->getComponent<eng::Canvas>()->enabled());
    // A touch 1 s after zero is too early.
    engine->input().pointerDown(1, {300, 300});
    engine->frame();
    engine->input().pointerUp(1, {300, 300});
    runGameSeconds(0.5);
    EXPECT_FALSE(results->enabled());
    // Together with the half second before, this puts the next touch about two seconds after zero,
    // late enough to count. The same touch at one second did nothing.
    runGameSeconds(0.5);
    engine->input().pointerDown(1, {300, 300});
    engine->frame();
    engine->input().pointerUp(1, {300, 300});
    // The first qualifying touch offers the interstitial once; it holds the game while it shows.
    EXPECT_TRUE(eng::AdMediation::get().isShowing());
    // The frame limit ends the wait if the advertisement stays open, so the test goes on to its
    // checks instead of hanging.
    for (int i = 0; i < 60 * 60 && eng::AdMediation::get().isShowing(); ++i) engine->frame();
    runGameSeconds(0.5);
    EXPECT_TRUE(results->enabled());
    EXPECT_FALSE(clock->enabled());
    // The flag is used up by the first offer, and the clock has switched itself off, so later
    // touches have no running clock to act on.
    EXPECT_FALSE(clock->playAdOnce);
}

// The point is added on the label's arrival and not in p1move(). The two frame counts enclose that
// moment: no score after 23 frames, one after 26.
TEST_F(PracticeClock, EachHitFliesTheLabelAndScoresAtTheEndOfItsFlight) {
    clock->starttimer();
    clock->p1move();
    engine->runFrames(23);
    EXPECT_EQ(clock->score, 0) << "still flying";
    engine->runFrames(3);
    EXPECT_EQ(clock->score, 1);
    EXPECT_EQ(eng::GameObject::find(objects::kClockScore)->getComponent<eng::Text>()->text, "1");
}

// With a score of zero there is nothing to count, yet the two displays still run in order: the
// first is done between 0.4 and 0.6 s, and the second between 0.6 and 1.2 s.
TEST_F(PracticeClock, ResultsOfNothingFinishCountingAboutASecondAfterTheyShow) {
    eng::GameObject* targets = eng::ui::createElement("Targets", results->gameObject().transform());
    targets->addComponent<eng::Text>();
    auto* first = targets->addComponent<PracticeResultsScore>();
    eng::GameObject* special = eng::ui::createElement("Special", results->gameObject().transform());
    special->addComponent<eng::Text>();
    auto* second = special->addComponent<PracticeSpecScore>();
    // This link makes the second display wait for the first: it watches the first one's
    // SpecScoreStartCount before it goes on to GradeHammerDown.
    second->scriptPracticeResultScoore = first;
    results->setEnabled(true);
    runGameSeconds(0.4);
    EXPECT_FALSE(first->SpecScoreStartCount);
    runGameSeconds(0.2);
    EXPECT_TRUE(first->SpecScoreStartCount);
    EXPECT_FALSE(second->GradeHammerDown);
    runGameSeconds(0.6);
    EXPECT_TRUE(second->GradeHammerDown);
    EXPECT_EQ(targets->getComponent<eng::Text>()->text, "0");
}

TEST_F(PracticeClock, TheCountsRiseOnePerPhysicsStepAfterHalfASecond) {
    clock->score = 12;
    eng::GameObject* targets = eng::ui::createElement("Targets", results->gameObject().transform());
    targets->addComponent<eng::Text>();
    auto* first = targets->addComponent<PracticeResultsScore>();
    results->setEnabled(true);
    runGameSeconds(0.49);
    EXPECT_EQ(first->countingUpScore, 0);
    runGameSeconds(0.1);  // five physics steps
    // Five steps of 0.02 s fit into 0.1 s; the range of 4 to 6 allows for one step falling on
    // either side of the interval.
    EXPECT_GE(first->countingUpScore, 4);
    EXPECT_LE(first->countingUpScore, 6);
    // One second holds about 50 steps, far more than the 12 needed, so a count without a stop
    // would run past the score.
    runGameSeconds(1.0);
    EXPECT_EQ(first->countingUpScore, 12) << "and stops at the clock's score";
    EXPECT_TRUE(first->SpecScoreStartCount);
}

// Thirty frames is longer than the flight that scores in an ordinary lesson, so a zero here shows
// that the block lesson takes another path. The point then arrives within the next half second.
TEST_F(PracticeClock, InTheBlockLessonAHitScoresNineTenthsOfASecondLater) {
    clock->BlockScene = true;
    clock->starttimer();
    clock->p1move();
    engine->runFrames(30);
    EXPECT_EQ(clock->score, 0) << "the label's flight does not score here";
    runGameSeconds(0.5);
    EXPECT_EQ(clock->score, 1);
}

}  // namespace

namespace {

// The states form two pairs, 1 with 2 and 3 with 4, and a press switches within the pair. Arriving
// at the odd state colours the button green.
TEST_F(PracticeFixture, TheTipsButtonCyclesItsColoursAndOnlyInStateOneReminds) {
    eng::GameObject* canvas = eng::ui::createCanvas("Tips", 1);
    eng::GameObject* button = eng::ui::createElement("ButtonTips", canvas->transform());
    button->setTag(tags::kButtonTips);
    auto* image = button->addComponent<eng::Image>();
    auto* tips = button->addComponent<colourChangeTiips>();
    eng::GameObject* reminder = eng::ui::createElement("Reminder", canvas->transform());
    reminder->setTag(tags::kReminder);
    auto* reminderImage = reminder->addComponent<eng::Image>();
    reminderImage->setEnabled(false);
    engine->frame();

    const struct {
        int from, to;
        bool green;
    } cases[] = {{1, 2, false}, {2, 1, true}, {3, 4, false}, {4, 3, true}};
    for (const auto& c : cases) {
        tips->Color = c.from;
        tips->ColorChange();
        EXPECT_EQ(tips->Color, c.to) << "from " << c.from;
        // Compares two booleans, so a green button fails the rows that expect another colour just
        // as a missing green fails the others.
        EXPECT_EQ(image->color == tips->_green, c.green) << "from " << c.from;
    }
    tips->Color = 7;
    tips->ColorChange();
    EXPECT_EQ(tips->Color, 7) << "other states stay";
    eng::Time::setTimeScale(0.0f);
    tips->Color = 1;
    tips->ColorChange();
    EXPECT_EQ(tips->Color, 1) << "nothing while paused";
    // The time scale is static and not part of this scene, so it is put back before the rest of
    // the test runs.
    eng::Time::setTimeScale(1.0f);

    // State 2 has to come first: the reminder image starts disabled, and once state 1 has switched
    // it on, nothing here would switch it off again.
    tips->Color = 2;
    button->sendMessage(messages::kRemindIfTipsOn);
    EXPECT_FALSE(reminderImage->enabled());
    tips->Color = 1;
    button->sendMessage(messages::kRemindIfTipsOn);
    EXPECT_TRUE(reminderImage->enabled());
}

}  // namespace
