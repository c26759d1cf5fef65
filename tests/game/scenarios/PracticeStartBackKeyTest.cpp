// Before a lesson's drill runs, the pause button is switched off, and with it the back key: on
// the lesson's card and through the 3-2-1 countdown a back press opens no pause menu, does not
// freeze the game, is not kept for later, and the countdown and the drill go on as usual; once
// the drill runs, the back key pauses.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/Names.h"
#include "game/practice/Empty_Start_Prac_Manager.h"
#include "game/practice/LessonNames.h"
#include "game/practice/Scene2.h"
#include "tests/game/GameTestEngine.h"

namespace {

struct StartCase {
    const char* name;
    const char* scene;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class PracticeStartBackKey : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override {
        engine = game_test::quietEngine(game_test::freshDataDir("tt-practice-start-back"), 3);
        ASSERT_TRUE(engine->loadSceneNow(GetParam().scene));
        engine->runFrames(5);
        manager = engine->scene().findObjectOfType<Empty_Start_Prac_Manager>();
        ASSERT_NE(manager, nullptr);
    }
    void pressBack() {
        engine->input().keyDown(eng::Key::Escape);
        engine->frame();
        engine->input().keyUp(eng::Key::Escape);
        engine->runFrames(2);
    }
    bool canvasOn(const char* name) const {
        eng::GameObject* go = eng::GameObject::find(name);
        return go && go->getComponent<eng::Canvas>()->enabled();
    }
    bool menuShown() const { return canvasOn(objects::kPauseCanvas); }
    /// Runs frames until `done` holds or `seconds` of real time have passed.
    template <class Done>
    bool runUntil(double seconds, Done done) {
        const double end = engine->time().unscaledTime + seconds;
        while (engine->time().unscaledTime < end) {
            if (done()) return true;
            engine->frame();
        }
        return done();
    }
    /// The back key went down and nothing stopped: no menu, the game time runs on.
    void expectBackIgnored(const char* when) {
        const double gameTime = engine->time().time;
        pressBack();
        EXPECT_FALSE(menuShown()) << when;
        EXPECT_GT(eng::Time::timeScale(), 0.0f) << when;
        EXPECT_GT(engine->time().time, gameTime) << when;
        EXPECT_EQ(engine->scene().name(), GetParam().scene) << when;
    }

    std::unique_ptr<eng::Engine> engine;
    Empty_Start_Prac_Manager* manager = nullptr;
};

TEST_P(PracticeStartBackKey, TheBackKeyWaitsForTheDrillAndThenPauses) {
    ASSERT_TRUE(canvasOn(objects::kEntryCanvas));
    ASSERT_FALSE(manager->_PauseBttn->interactable());
    expectBackIgnored("on the lesson's card");
    EXPECT_TRUE(canvasOn(objects::kEntryCanvas)) << "the card waits for its tap";

    game_test::tapButton(*engine, "Entry_Canvas/Button");
    ASSERT_TRUE(runUntil(10, [&] { return manager->_Three->activeSelf(); })) << "the countdown never began";
    expectBackIgnored("on the digit three");
    ASSERT_TRUE(runUntil(3, [&] { return manager->_Two->activeSelf(); })) << "the countdown stopped at three";
    expectBackIgnored("on the digit two");

    // Lesson 1's tutorial follows the countdown; the clock starts when the drill does.
    ASSERT_TRUE(runUntil(15, [&] { return Scene2::find()->countdowni == 1; })) << "the drill never started";
    EXPECT_FALSE(menuShown()) << "no back press was kept for the drill";
    EXPECT_TRUE(manager->_PauseBttn->interactable());
    EXPECT_TRUE(manager->BallLaunchEmptyAI->activeSelf());

    engine->runFrames(30);
    pressBack();
    ASSERT_TRUE(menuShown()) << "in the drill the back key pauses";
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    game_test::tapButton(*engine, "Pause_Canvas/PauseMenu/ButtonHome");
    runUntil(3, [&] { return engine->scene().name() == std::string(scenes::kStartMenu); });
    EXPECT_EQ(engine->scene().name(), scenes::kStartMenu);
}

INSTANTIATE_TEST_SUITE_P(Lessons, PracticeStartBackKey,
                         ::testing::Values(StartCase{"LessonOne", scenes::kP1},
                                           StartCase{"LessonNine", scenes::kPRandom}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
