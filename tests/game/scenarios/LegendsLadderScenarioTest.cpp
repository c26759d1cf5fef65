// The legends ladder as a player meets it, through the touch input: the menu offers only
// opponent 1 on a fresh profile, pages round 12 <-> 1, starts the match; the autoplay bot wins
// it (entry card, cut-scene and all), which opens opponent 2 in the saved file and in the menu;
// the menu remembers the last opponent across a match; a lost match opens nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/match/LegendsLadder.h"
#include "game/profile/Player.h"
#include "game/ui/StaticScript.h"
#include "tests/game/GameTestEngine.h"

namespace {

class LegendsLadder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = game_test::freshDataDir("tt-legends-ladder");
        engine = game_test::quietEngine(dir, 11);
        StaticScript::savedLegendsVariable = 1;
    }
    void TearDown() override {
        if (bot) engine->input().removeSource(bot.get());
        engine.reset();
        std::filesystem::remove_all(dir);
    }

    void openMenu() {
        ASSERT_TRUE(engine->loadSceneNow(scenes::kLegendsMenuCheck));
        engine->runFrames(2);
    }
    void tap(const char* name) {
        eng::GameObject* go = engine->scene().find(name);
        ASSERT_NE(go, nullptr) << name;
        const eng::Vec2 at = eng::RectTransform::ensure(*go)->screenRect().center();
        engine->input().pointerDown(3, at);
        engine->frame();
        engine->input().pointerUp(3, at);
        engine->runFrames(2);
    }
    std::string shownName() { return engine->scene().find(objects::kLegendsName)->getComponent<eng::Text>()->text; }
    bool startOpen() { return engine->scene().find(objects::kLegendsStart)->getComponent<eng::Button>()->isInteractable(); }
    const std::string& sceneName() { return engine->scene().name(); }

    /// The bot plays the loaded legend scene until the match is decided and the result is shown.
    std::string playMatch(float skill) {
        eng::RunReport::clear();
        bot = std::make_unique<bot::AutoplayBot>(skill, 11);
        engine->input().addSource(bot.get());
        for (int s = 0; s < 900 && !eng::RunReport::done(); ++s) engine->runSeconds(1.0);
        engine->runSeconds(4.0);  // the victory or loss words come up, and the advertisement after them
        for (int s = 0; s < 60 && eng::Time::timeScale() == 0.0f; ++s) engine->runSeconds(1.0);
        engine->input().removeSource(bot.get());
        bot.reset();
        engine->input().pointerUp(bot::AutoplayBot::kFinger, {0, 0});  // a player lifts the finger
        engine->frame();
        const auto& texts = eng::RunReport::texts();
        auto it = texts.find("winner");
        return it == texts.end() ? "undecided" : it->second;
    }
    /// `LegendsUnlocked` as the profile file holds it.
    int savedUnlocked() {
        std::ifstream in(std::filesystem::path(dir) / "player.qbz");
        if (!in) return -1;
        return nlohmann::json::parse(in)["fields"]["LegendsUnlocked"].get<int>();
    }

    std::string dir;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<bot::AutoplayBot> bot;
};

TEST_F(LegendsLadder, FreshProfileOffersOnlyOpponentOneAndPagesRound) {
    openMenu();
    EXPECT_EQ(shownName(), "Forever Quill");
    EXPECT_TRUE(startOpen());
    tap(objects::kLegendsRight);
    EXPECT_EQ(shownName(), "Master Oken");
    EXPECT_FALSE(startOpen());
    tap(objects::kLegendsStart);  // locked: nothing loads
    engine->runFrames(5);
    EXPECT_EQ(sceneName(), scenes::kLegendsMenuCheck);

    tap(objects::kLegendsLeft);
    tap(objects::kLegendsLeft);
    EXPECT_EQ(shownName(), "Da Brisko II");
    EXPECT_FALSE(startOpen());
    tap(objects::kLegendsRight);
    EXPECT_EQ(shownName(), "Forever Quill");
    EXPECT_TRUE(startOpen());

    // The description panel tells how the chosen legend plays.
    tap(objects::kLegendsRight);
    tap("BttnLegendsInfo");
    eng::GameObject* panel = engine->scene().find("PanelLegendsInfo", true);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine->scene().find("CanvasLegends/PanelLegendsInfo/Description")->getComponent<eng::Text>()->text, legends::rung(2)->description);
    tap("CanvasLegends/PanelLegendsInfo/BttnInfoClose");
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(LegendsLadder, WinningOpponentOneOpensOpponentTwoAndTheMenuRemembersTheChoice) {
    openMenu();
    tap(objects::kLegendsStart);
    engine->frame();
    ASSERT_EQ(sceneName(), scenes::kLegendDefaultEasy);
    EXPECT_EQ(StaticScript::savedLegendsVariable, 1);

    EXPECT_EQ(playMatch(1.0f), "player");
    EXPECT_EQ(savedUnlocked(), 2);

    openMenu();
    EXPECT_EQ(shownName(), "Forever Quill");  // the opponent last started
    tap(objects::kLegendsRight);
    EXPECT_EQ(shownName(), "Master Oken");
    EXPECT_TRUE(startOpen());
    tap(objects::kLegendsRight);
    EXPECT_FALSE(startOpen());  // opponent 3 is still locked
    tap(objects::kLegendsLeft);

    tap(objects::kLegendsStart);
    engine->frame();
    ASSERT_EQ(sceneName(), scenes::kLegendOkenEasy);
    engine->runSeconds(3.0);
    openMenu();
    EXPECT_EQ(shownName(), "Master Oken");
    EXPECT_TRUE(startOpen());
}

TEST_F(LegendsLadder, LosingOpensNothing) {
    openMenu();
    Player::find()->change([](Player& p) { p.LegendsUnlocked = 2; });
    tap(objects::kLegendsRight);
    tap(objects::kLegendsStart);
    engine->frame();
    ASSERT_EQ(sceneName(), scenes::kLegendOkenEasy);
    EXPECT_EQ(playMatch(0.0f), "opponent");
    EXPECT_EQ(savedUnlocked(), 2);
    openMenu();
    EXPECT_EQ(shownName(), "Master Oken");
    tap(objects::kLegendsRight);
    EXPECT_EQ(shownName(), "Da Grolt");
    EXPECT_FALSE(startOpen());
}

TEST_F(LegendsLadder, NextLegendButtonLoadsTheFirstUnbeatenRung) {
    openMenu();
    Player::find()->change([](Player& p) { p.LegendsUnlocked = 3; });
    openMenu();
    tap(objects::kLegendsNext);
    engine->frame();
    EXPECT_EQ(sceneName(), scenes::kLegendGroltEasy);
    for (const auto& line : eng::Log::lines()) EXPECT_EQ(line.level, eng::LogLevel::Info) << line.text;
}

}  // namespace
