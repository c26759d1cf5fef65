// The home menu played through the input: the opening page, the back key and the quit question,
// the intro image of the first arrival, the mode buttons, the settings kept across a restart,
// and the match's pause menu.
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioListener.h"
#include "engine/core/Prefs.h"
#include "engine/services/TestAdScreen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/profile/Player.h"
#include "game/profile/PrefKeys.h"
#include "game/ui/OpenModeButton.h"
#include "tests/game/ui/MenuSceneFixture.h"

namespace {

using menu_test::MenuScene;

TEST_F(MenuScene, TheOpeningPageCountsTheLaunchAndHandsOverToTheMenu) {
    load(scenes::kStartMenu);
    engine->frame();
    EXPECT_TRUE(eng::Log::contains("First Log In, pop up consent form"));
    EXPECT_TRUE(canvasOn(objects::kConsentCanvas));
    auto* homeClicks = object(objects::kHomeMenuButtonCanvas)->getComponent<eng::GraphicRaycaster>();
    seconds(0.5);
    EXPECT_FALSE(homeClicks->enabled()) << "the menu waits for the opening page";
    tap("CanvasConsent/Panel/ButtonNotNow");
    tap("TapAnywhere");
    seconds(1.2);
    EXPECT_FALSE(canvasOn(objects::kLoadingCanvas));
    EXPECT_TRUE(homeClicks->enabled());
    EXPECT_EQ(Player::find()->firstTime, 1);
    // A second visit in the same run does not count a second launch.
    load(scenes::kStartMenu);
    seconds(0.5);
    tap("TapAnywhere");
    seconds(1.2);
    EXPECT_EQ(Player::find()->firstTime, 1);

    startProcess();
    load(scenes::kStartMenu);
    seconds(0.2);
    EXPECT_TRUE(object("WelcomeBack")->getComponent<eng::Text>()->enabled()) << "a returning player is greeted";
    EXPECT_FALSE(eng::Log::contains("First Log In"));
}

TEST_F(MenuScene, TheBackKeyOpensTheQuitQuestionAndAHeldSecondPressQuits) {
    struct Case {
        const char* name;
        double firstHold;   // seconds the first press is held
        double secondHold;  // < 0: no second press
        bool quits;
    };
    const Case cases[] = {
        {"a short press only asks", 0.0, -1, false},
        {"a press held past the half second quits", 0.8, -1, true},
        {"a second press held quits", 0.0, 0.2, true},
        {"a second press before the half second only asks", 0.0, 0.1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startProcess();
        openHomeMenu();
        ASSERT_FALSE(canvasOn(objects::kQuitCanvas));
        pressEscape(c.firstHold);
        EXPECT_TRUE(canvasOn(objects::kQuitCanvas));
        if (c.secondHold >= 0) {
            seconds(c.quits ? 0.6 : 0.1);
            ASSERT_FALSE(engine->quitRequested());
            pressEscape(c.secondHold);
        }
        EXPECT_EQ(engine->quitRequested(), c.quits);
    }
}

TEST_F(MenuScene, NoLeavesTheQuitQuestionAndTheSettingsKeepTheBackKeyFromAskingIt) {
    openHomeMenu();
    pressEscape();
    tap("QuitCanvas/Box/ButtonNo");
    EXPECT_FALSE(canvasOn(objects::kQuitCanvas));
    pressEscape(0.8);
    EXPECT_TRUE(canvasOn(objects::kQuitCanvas)) << "asked again";
    EXPECT_TRUE(engine->quitRequested());

    startProcess();
    openHomeMenu();
    tap("ButtonSettings");
    seconds(0.5);
    EXPECT_TRUE(canvasOn(objects::kSettingsCanvas));
    pressEscape();
    EXPECT_FALSE(canvasOn(objects::kQuitCanvas)) << "the back key closes the settings instead";
    EXPECT_FALSE(engine->quitRequested());
    seconds(0.5);
    EXPECT_FALSE(canvasOn(objects::kSettingsCanvas));
}

// The fan letter belongs to the home page: the settings, the quit question and the reward
// calendar lie over its button, which a tap there no longer reaches.
TEST_F(MenuScene, TheFanLetterStaysUnderTheSettingsTheQuitQuestionAndTheCalendar) {
    const auto letterOpens = [this] {
        tap("FanLetterCanvas/BttnFanLetter");
        return object("FanLetterCanvas/FanLetterPanel")->activeInHierarchy();
    };
    openHomeMenu();
    tap("ButtonSettings");
    seconds(0.5);
    ASSERT_TRUE(canvasOn(objects::kSettingsCanvas));
    EXPECT_FALSE(letterOpens()) << "over the settings";
    tap("Canvas/Panel1/Button4");
    seconds(0.5);

    tap("ButtonQuit");
    ASSERT_TRUE(canvasOn(objects::kQuitCanvas));
    EXPECT_FALSE(letterOpens()) << "over the quit question";
    tap("QuitCanvas/Box/ButtonNo");

    tap("ButtonDailyRewards");
    ASSERT_TRUE(canvasOn(objects::kDailyRewardsCanvas));
    EXPECT_FALSE(letterOpens()) << "over the calendar";
    tap("CanvasOfCalendar/CalendarPanel/BttnCalendarClose");
    EXPECT_TRUE(letterOpens()) << "on the home page";
}

// A damaged profile file is kept aside and the player is told on the home page, once: the log
// alone would leave a reset balance unexplained.
TEST_F(MenuScene, ADamagedSaveIsToldOnTheHomePageOnce) {
    const auto noticeShown = [this] {
        const auto* t = object("SaveProblemNotice")->getComponent<eng::Text>();
        return t->isActiveAndEnabled() && !t->text.empty();
    };
    openHomeMenu();
    EXPECT_FALSE(noticeShown()) << "no problem, no notice";
    {
        std::ofstream damaged(dataDir + "/player.qbz", std::ios::trunc);
        damaged << "{\"format\": \"tt-stadium-profile\", \"vers";
    }
    startProcess();
    load(scenes::kStartMenu);
    seconds(0.2);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(object("SaveProblemNotice")->getComponent<eng::Text>()->text,
              "Your saved progress could not be read. It was kept aside and a new profile started.");
    bool kept = false;
    for (const auto& f : std::filesystem::directory_iterator(dataDir))
        kept = kept || f.path().filename().string().rfind("player.qbz.corrupt-", 0) == 0;
    EXPECT_TRUE(kept) << "the damaged file is kept";
    // The next visit of the home menu in this run, and the next run, say nothing more.
    load(scenes::kStartMenu);
    seconds(0.2);
    EXPECT_FALSE(noticeShown());
    startProcess();
    load(scenes::kStartMenu);
    seconds(0.2);
    EXPECT_FALSE(noticeShown());
}

TEST_F(MenuScene, TheIntroImageShowsOnTheFirstArrivalOfTheProcessOnly) {
    load(scenes::kStartMenu);
    seconds(0.1);
    EXPECT_TRUE(object("IntroImage")->getComponent<eng::Image>()->enabled());
    load(scenes::kStandardMatch);
    seconds(0.1);
    load(scenes::kStartMenu);
    EXPECT_FALSE(object("IntroImage")->getComponent<eng::Image>()->enabled()) << "not even for a frame";
    EXPECT_FALSE(object("LoadingCanvas/IntroImage/Logo")->getComponent<eng::Image>()->enabled());

    startProcess();
    load(scenes::kStartMenu);
    seconds(0.1);
    EXPECT_TRUE(object("IntroImage")->getComponent<eng::Image>()->enabled()) << "a new process starts over";
}

TEST_F(MenuScene, PlayFadesAtOnceLoadsTheMatchAfterItsDelayAndTakesNoSecondTap) {
    openHomeMenu();
    const size_t loads = engine->sceneLoads().size();
    tap("ButtonPlay");
    EXPECT_EQ(eng::EventSystem::current(), nullptr) << "input is refused once the load is asked for";
    tap("ButtonQuit");
    pressEscape();
    EXPECT_FALSE(canvasOn(objects::kQuitCanvas)) << "neither a tap nor the back key acts during the load";
    seconds(0.7);
    ASSERT_EQ(engine->sceneLoads().size(), loads + 1);
    EXPECT_EQ(engine->sceneLoads().back().name, scenes::kStandardMatch);
}

TEST_F(MenuScene, AModeWithoutItsCanvasSaysSoAndOpensItOnceItIsThere) {
    openHomeMenu();
    // Every mode is built today; take one away to see the button's fallback.
    engine->scene().destroy(object(objects::kLegendsCanvas));
    seconds(0.1);
    eng::Log::clear();
    tap("ButtonLegends");
    EXPECT_TRUE(eng::Log::contains("Legends: not available yet"));
    EXPECT_EQ(eng::Log::warningCount(), 0) << "one info line, not a warning";
    EXPECT_EQ(eng::SceneManager::activeSceneName(), scenes::kStartMenu);

    // A mode's builder puts its canvas into the scene under the button's name.
    eng::GameObject* legends = engine->scene().createGameObject(objects::kLegendsCanvas);
    legends->addComponent<eng::Canvas>()->setEnabled(false);
    EXPECT_EQ(object("ButtonLegends")->getComponent<OpenModeButton>()->action(), OpenModeButton::Action::OpenCanvas);
    tap("ButtonLegends");
    EXPECT_TRUE(legends->getComponent<eng::Canvas>()->enabled());
}

TEST_F(MenuScene, SettingsChoicesSurviveARestartOfTheProgram) {
    openHomeMenu();
    tap("ButtonSettings");
    seconds(0.5);
    tap("Canvas/Panel1/Button1");
    seconds(1.0);
    tap("Canvas/Panel2/Button2");
    tap("Canvas/Panel2/Speed/Speed80");
    tap("Canvas/Panel2/Button4");
    seconds(1.0);
    tap("Canvas/Panel1/Button2");
    seconds(1.0);
    tap("Canvas/Panel3/Button2");
    tap("Canvas/Panel3/Button1");
    seconds(1.0);
    tap("Canvas/Panel1/Button3");
    seconds(1.0);
    tap("Canvas/Panel4/Button5");
    EXPECT_EQ(eng::AudioListener::volume(), 0.0f);

    startProcess();
    eng::AudioListener::setVolume(1.0f);
    load(scenes::kStartMenu);
    seconds(0.1);
    EXPECT_EQ(eng::Prefs::getInt(prefkeys::kControlsPref), 2);
    EXPECT_EQ(eng::Prefs::getString(prefkeys::kWhatLang), "chi");
    EXPECT_EQ(Player::find()->speed, 1);
    EXPECT_EQ(eng::AudioListener::volume(), 0.0f) << "the sound stays off";
    EXPECT_EQ(object("Canvas/Panel1/Button1/Text")->getComponent<eng::Text>()->text, "控制");
    // The panels' titles and the speed row's label follow the language too.
    for (auto [path, chinese] : {std::pair{"Canvas/Panel1/Text", "設定"}, std::pair{"Canvas/Panel2/Text", "控制"},
                                 std::pair{"Canvas/Panel3/Text", "語言"}, std::pair{"Canvas/Panel4/Text", "音效"},
                                 std::pair{"Canvas/Panel2/SpeedLabel", "球速"}})
        EXPECT_EQ(object(path)->getComponent<eng::Text>()->text, chinese) << path;
    seconds(0.5);
    tap("TapAnywhere");
    seconds(1.5);
    tap("ButtonSettings");
    seconds(0.5);
    tap("Canvas/Panel1/Button1");
    seconds(1.0);
    const eng::Color grey{0.25f, 0.25f, 0.25f, 1.0f};
    EXPECT_NE(object("Canvas/Panel2/Button2")->getComponent<eng::Image>()->color.g, grey.g) << "semi-automatic shown chosen";
    EXPECT_EQ(object("Canvas/Panel2/Button1")->getComponent<eng::Image>()->color.g, grey.g);
}

TEST_F(MenuScene, EscapeOpensTheMatchPauseMenuAndClosesItAgain) {
    load(scenes::kStandardMatch);
    seconds(8.0);
    auto* input = engine->scene().findWithTag(tags::kPlayerBatHolder)->getComponent<InputControls4StadiumV>();
    const bool inputOn = input->enabled();
    pressEscape();
    EXPECT_TRUE(canvasOn(objects::kPauseCanvas)) << "not closed by the same press";
    // No mode stored yet: the automatic one in force is the one shown chosen.
    const auto shade = [&](const char* button) {
        return object(std::string("Pause_Canvas/PauseMenu/") + button)->getComponent<eng::Image>()->color;
    };
    EXPECT_EQ(shade(objects::kBtnAuto).g, 1.0f);
    EXPECT_EQ(shade(objects::kBtnSemiAuto).g, 0.25f);
    EXPECT_EQ(shade(objects::kBtnManual).g, 0.25f);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_FALSE(input->enabled());
    seconds(1.0);
    pressEscape();
    EXPECT_FALSE(canvasOn(objects::kPauseCanvas));
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(input->enabled(), inputOn);

    // Home from the pause menu: the home menu runs, not frozen.
    pressEscape();
    tap("Pause_Canvas/PauseMenu/ButtonHome");
    seconds(0.1);
    EXPECT_EQ(eng::SceneManager::activeSceneName(), scenes::kStartMenu);
    // Home from a match is a break for the arrival interstitial, which holds the time while it
    // shows; once it ends the home menu runs, not frozen.
    EXPECT_TRUE(eng::TestAdScreen::get().fullScreenVisible());
    seconds(4.0);
    EXPECT_FALSE(eng::TestAdScreen::get().fullScreenVisible());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

}  // namespace
