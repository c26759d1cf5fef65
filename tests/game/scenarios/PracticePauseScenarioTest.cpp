// A lesson and the warm-up rally, played by the autoplay bot, paused mid-play: the back key and
// the pause button open the pause menu, game time (and with it the lesson's clock) stands still
// under it, Resume and the back key again go on, and Home leaves for the home menu.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/ui/Canvas.h"
#include "game/core/Names.h"
#include "game/practice/LessonNames.h"
#include "game/practice/Scene2.h"
#include "tests/game/GameTestEngine.h"

namespace {

struct PauseCase {
    const char* name;
    const char* scene;
    bool lesson;
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PracticePause : public ::testing::TestWithParam<PauseCase> {
protected:
    void SetUp() override {
        engine = game_test::quietEngine(game_test::freshDataDir("tt-practice-pause"), 7);
        bot = std::make_unique<bot::AutoplayBot>(1.0f, 7);
        engine->input().addSource(bot.get());
        eng::RunReport::clear();
        ASSERT_TRUE(engine->loadSceneNow(GetParam().scene));
    }
    void TearDown() override {
        if (bot && botPlays) engine->input().removeSource(bot.get());
        engine.reset();
    }
    void runSeconds(double seconds) {
        const double end = engine->time().unscaledTime + seconds;
        while (engine->time().unscaledTime < end) engine->frame();
    }
    void pressBack() {
        engine->input().keyDown(eng::Key::Escape);
        engine->frame();
        engine->input().keyUp(eng::Key::Escape);
        engine->runFrames(2);
    }
    /// A tap on a button shown on screen (the bot's own finger is off by then).
    void tap(const char* path) {
        eng::GameObject* go = eng::GameObject::find(path);
        ASSERT_TRUE(go && go->activeInHierarchy()) << path;
        game_test::tapButton(*engine, path);
    }
    bool menuShown() const {
        eng::GameObject* menu = eng::GameObject::find(objects::kPauseCanvas);
        return menu && menu->getComponent<eng::Canvas>()->enabled();
    }
    /// Game time and, in a lesson, the seconds left stand still for `seconds` of real time.
    void expectFrozenFor(double seconds) {
        const double gameTime = engine->time().time;
        const int left = GetParam().lesson ? Scene2::find()->secondi : 0;
        runSeconds(seconds);
        EXPECT_EQ(eng::Time::timeScale(), 0.0f);
        EXPECT_NEAR(engine->time().time, gameTime, 1e-6);
        if (GetParam().lesson) {
            EXPECT_EQ(Scene2::find()->secondi, left) << "the lesson's clock stopped";
        }
    }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<bot::AutoplayBot> bot;
    bool botPlays = true;
};

TEST_P(PracticePause, TheBackKeyAndThePauseButtonPauseAndHomeLeaves) {
    const bool lesson = GetParam().lesson;
    // Into the play: a lesson's drill has run a few seconds, the warm-up a few rallies.
    if (lesson) {
        const double end = engine->time().unscaledTime + 40;
        while (engine->time().unscaledTime < end && !(Scene2::find()->countdowni == 1 && Scene2::find()->secondi <= 25))
            engine->frame();
        ASSERT_EQ(Scene2::find()->countdowni, 1) << "the drill never started";
    } else {
        runSeconds(8);
    }
    ASSERT_FALSE(menuShown());

    pressBack();
    ASSERT_TRUE(menuShown()) << "the back key opens the pause menu";
    expectFrozenFor(2);
    pressBack();
    EXPECT_FALSE(menuShown()) << "the back key again resumes";
    EXPECT_GT(eng::Time::timeScale(), 0.0f);
    if (lesson) {
        const int left = Scene2::find()->secondi;
        runSeconds(2.5);
        EXPECT_LT(Scene2::find()->secondi, left) << "the clock runs again";
    }

    engine->input().removeSource(bot.get());
    botPlays = false;
    engine->runFrames(2);
    tap("PauseCanvas/BtnPause");
    ASSERT_TRUE(menuShown()) << "the pause button opens the pause menu";
    expectFrozenFor(1);
    tap("Pause_Canvas/PauseMenu/ButtonResume");
    EXPECT_FALSE(menuShown());
    EXPECT_GT(eng::Time::timeScale(), 0.0f);

    tap("PauseCanvas/BtnPause");
    ASSERT_TRUE(menuShown());
    tap("Pause_Canvas/PauseMenu/ButtonHome");
    runSeconds(3);
    EXPECT_EQ(engine->scene().name(), scenes::kStartMenu);
    EXPECT_GT(eng::Time::timeScale(), 0.0f) << "the home menu does not start frozen";
}

INSTANTIATE_TEST_SUITE_P(Scenes, PracticePause,
                         ::testing::Values(PauseCase{"LessonOne", scenes::kP1, true},
                                           PauseCase{"LessonFive", scenes::kPFHBH, true},
                                           PauseCase{"WarmUp", scenes::kWarmUp, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
