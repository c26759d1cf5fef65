// Practice lessons played from the entry card to the results panel by the autoplay bot, through
// the real touch input: grades, the stored grade and progress, Retry and Next, every lesson.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/practice/LessonCatalogue.h"
#include "game/practice/LessonNames.h"
#include "game/practice/Scene2.h"
#include "game/profile/Player.h"
#include "tests/game/GameTestEngine.h"

namespace {

int gradeRank(const std::string& grade) {
    for (size_t i = 0; i < LessonCatalogue::kGrades.size(); ++i)
        if (grade == LessonCatalogue::kGrades[i]) return static_cast<int>(i);
    return -1;
}

class LessonScenario : public ::testing::Test {
protected:
    void start(const std::string& scene, float skill, uint64_t seed, const std::string& dir = {}) {
        dataDir = dir.empty() ? game_test::freshDataDir("tt-lesson") : dir;
        engine = game_test::quietEngine(dataDir, seed);
        bot = std::make_unique<bot::AutoplayBot>(skill, seed);
        engine->input().addSource(bot.get());
        eng::RunReport::clear();
        ASSERT_TRUE(engine->loadSceneNow(scene));
    }
    void TearDown() override {
        if (engine && bot) engine->input().removeSource(bot.get());
        engine.reset();
    }
    /// Runs until the grade is stored (the lesson marks the run done); false on a time-out.
    bool playToGrade(double maxSeconds = 150) {
        const double end = engine->time().unscaledTime + maxSeconds;
        while (!eng::RunReport::done() && engine->time().unscaledTime < end) engine->frame();
        return eng::RunReport::done();
    }
    std::string shownGrade() const {
        eng::GameObject* letter = eng::GameObject::find("CanvasResults/Image_Results_BG/GradeLetter");
        return letter ? letter->getComponent<eng::Text>()->text : std::string("?");
    }
    /// A finger tap on a button's centre.
    void tap(const char* path) {
        engine->input().removeSource(bot.get());
        eng::GameObject* go = eng::GameObject::find(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->getComponent<eng::Button>()->interactable());
        const eng::Vec2 at = go->getComponent<eng::RectTransform>()->screenRect().center();
        engine->input().pointerDown(3, at);
        engine->frame();
        engine->input().pointerUp(3, at);
        engine->runFrames(3);
    }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<bot::AutoplayBot> bot;
};

TEST_F(LessonScenario, LessonOnePlayedWellPassesStoresTheGradeAndOpensLessonTwo) {
    start(scenes::kP1, 1.0f, 7);
    ASSERT_TRUE(playToGrade()) << "the lesson never reached its grade";
    const std::string grade = shownGrade();
    RecordProperty("grade", grade);
    RecordProperty("targets", std::to_string(Scene2::find()->score));
    EXPECT_TRUE(LessonCatalogue::passing(grade)) << grade;
    EXPECT_GT(Scene2::find()->score, 0);
    EXPECT_EQ(eng::RunReport::texts().at("lessonGrade"), grade);

    // A new scene loads the profile from its file.
    ASSERT_TRUE(engine->loadSceneNow(scenes::kPBH));
    Player* saved = Player::find();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->L1.value_or(""), grade);
    EXPECT_EQ(saved->LessonsUnlocked, 2);
    EXPECT_EQ(saved->L2.value_or(""), "");
}

TEST_F(LessonScenario, AWeakPupilGradesLowerThanAStrongOne) {
    // Most lessons catch so much that a finger left still (skill 0) reaches "A" or better, and
    // the stroke detector credits a topspin to a paddle far from the ball (see the report); the
    // block lesson's fast balls to random spots tell a pupil who goes for them from one who
    // does not.
    int strong = 0, weak = 0;
    for (uint64_t seed : {1u, 2u}) {
        for (float skill : {1.0f, 0.0f}) {
            start(scenes::kPBlock, skill, seed);
            ASSERT_TRUE(playToGrade());
            const std::string grade = shownGrade();
            RecordProperty("grade_skill" + std::to_string(static_cast<int>(skill * 10)) + "_seed" + std::to_string(seed), grade);
            RecordProperty("targets_skill" + std::to_string(static_cast<int>(skill * 10)) + "_seed" + std::to_string(seed),
                           std::to_string(Scene2::find()->score));
            (skill > 0.5f ? strong : weak) += gradeRank(grade);
            TearDown();
        }
    }
    EXPECT_GT(strong, weak);
}

TEST_F(LessonScenario, RetryReloadsTheLessonAndNextGoesOnToTheNextOne) {
    start(scenes::kP1, 1.0f, 3);
    ASSERT_TRUE(playToGrade());
    tap(objects::kButtonRetry);
    EXPECT_EQ(engine->scene().name(), scenes::kP1);
    ASSERT_NE(Scene2::find(), nullptr);
    EXPECT_EQ(Scene2::find()->score, 0) << "a fresh run";
    auto* entry = eng::GameObject::find(objects::kEntryCanvas)->getComponent<eng::Canvas>();
    EXPECT_TRUE(entry->enabled()) << "the lesson starts again at its entry card";

    engine->input().addSource(bot.get());
    eng::RunReport::clear();
    ASSERT_TRUE(playToGrade());
    eng::GameObject* next = eng::GameObject::findWithTag(tags::kButtonNext);
    ASSERT_NE(next, nullptr);
    tap("CanvasResults/Image_Results_BG/Button Next");
    EXPECT_EQ(engine->scene().name(), scenes::kPBH);
}

// Every lesson scene, played by the bot, reaches its results panel with a grade and without a
// warning or error line.
class EveryLesson : public LessonScenario, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLesson, ReachesItsGradedResultsWithoutWarnings) {
    const LessonEntry& lesson = *LessonCatalogue::byNumber(GetParam());
    start(lesson.scene, 1.0f, 11);
    // The tips button shows during the drill of lessons 3 to 9 only, and goes at time-up.
    auto* tips = eng::GameObject::findWithTag(tags::kCanvasTipsButton)->getComponent<eng::Canvas>();
    bool tipsShown = false;
    const double end = engine->time().unscaledTime + 150;
    while (!eng::RunReport::done() && engine->time().unscaledTime < end) {
        engine->frame();
        tipsShown = tipsShown || tips->enabled();
    }
    ASSERT_TRUE(eng::RunReport::done()) << lesson.scene;
    EXPECT_EQ(tipsShown, lesson.number >= 3);
    EXPECT_FALSE(tips->enabled());
    EXPECT_TRUE(eng::GameObject::find(objects::kCanvasResults)->getComponent<eng::Canvas>()->enabled());
    const std::string grade = shownGrade();
    RecordProperty("grade", grade);
    EXPECT_GE(gradeRank(grade), 0) << grade;
    EXPECT_EQ(Player::find()->lessonGrade(lesson.number)->value_or(""), grade);
    for (const auto& line : eng::Log::lines()) EXPECT_EQ(line.level, eng::LogLevel::Info) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Lessons, EveryLesson, ::testing::Range(1, 10));

}  // namespace
