// A legend match around its rallies, in the real scenes: the unlock rule of the victory words,
// the next-unbeaten-rung loader, the entry card handing over to the cut-scene and the match,
// the skip button, the fire of long rallies and the cheering labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/camera/Skip_Cut_Scene.h"
#include "game/core/Names.h"
#include "game/match/GameText_II_Chanting.h"
#include "game/match/LegendsLadder.h"
#include "game/match/Play_Out_Manager.h"
#include "game/match/PlayFireSound.h"
#include "game/match/ScoringAI.h"
#include "game/match/ShowfireLegends.h"
#include "game/practice/HitCountDisplay.h"
#include "game/profile/Player.h"
#include "tests/game/GameTestEngine.h"

namespace {

class LegendMatch : public ::testing::Test {
protected:
    void SetUp() override {
        // Progress is saved to this directory, so each test needs an empty one; unlocks left by an
        // earlier test would change the rung it starts from.
        dir = game_test::freshDataDir("tt-legend-match");
        engine = game_test::quietEngine(dir, 3);
    }
    void TearDown() override {
        // The engine goes first, so nothing of it is still using the directory when the files are
        // deleted.
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    void load(const char* scene) {
        ASSERT_TRUE(engine->loadSceneNow(scene));
        // Two frames let the scene's components run before a test reads or changes them.
        engine->runFrames(2);
    }
    // The search takes in inactive objects, as the tests ask for cameras, panels and buttons while
    // these are switched off.
    eng::GameObject* find(const char* name) { return engine->scene().find(name, true); }
    std::string dir;
    std::unique_ptr<eng::Engine> engine;
};

// A win on rung n moves progress to n + 1 only when progress stands at n, with 0 counting as 1. So
// the first easy rung takes 0 to 2, the second takes 2 to 3, and a win there from 4 changes
// nothing. A rung ahead of the progress gives nothing either: the twelfth won from 11 stays at 11.
// The standard match has no rung and leaves the number alone.
TEST_F(LegendMatch, VictoryWordsOpenTheNextRungOnlyFromTheRungReached) {
    struct Case {
        const char* scene;
        int before, after;
    } cases[] = {
        {scenes::kLegendDefaultEasy, 0, 2},  {scenes::kLegendDefaultEasy, 5, 5}, {scenes::kLegendOkenEasy, 2, 3},
        {scenes::kLegendOkenEasy, 4, 4},     {scenes::kLegendDefault, 7, 8},     {scenes::kLegendBrisko, 12, 13},
        {scenes::kLegendBrisko, 11, 11},     {scenes::kStandardMatch, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " from " + std::to_string(c.before));
        load(c.scene);
        // Progress is set after the load, on the Player of the scene being tested, so a row does
        // not depend on what the row before it reached.
        Player::find()->change([&](Player& p) { p.LegendsUnlocked = c.before; });
        eng::GameObject* words = engine->scene().findWithTag(tags::kVictory);
        engine->frame();
        EXPECT_EQ(Player::find()->LegendsUnlocked, c.before) << "nothing while the words are hidden";
        // Enabling the image is all that marks a win here; no rally or score is played.
        words->getComponent<eng::Image>()->setEnabled(true);
        engine->runFrames(3);  // applied once, however long the words stay
        EXPECT_EQ(Player::find()->LegendsUnlocked, c.after);
        load(scenes::kLegendsMenuCheck);  // what the file holds
        EXPECT_EQ(Player::find()->LegendsUnlocked, c.after);
    }
}

TEST_F(LegendMatch, NextUnbeatenRungByProgress) {
    // Progress below 1, even a negative number, leads to the first easy rung. From 1 to 12 the
    // progress is itself the number of the next rung, so 6 is still an easy one and 7 the first
    // normal one.
    struct Case {
        int unlocked;
        const char* scene;
    } cases[] = {
        {0, scenes::kLegendDefaultEasy}, {1, scenes::kLegendDefaultEasy}, {-4, scenes::kLegendDefaultEasy},
        {2, scenes::kLegendOkenEasy},    {6, scenes::kLegendBriskoEasy},  {7, scenes::kLegendDefault},
        {12, scenes::kLegendBrisko},
    };
    for (const Case& c : cases) EXPECT_STREQ(legends::nextUnbeatenScene(c.unlocked, 0), c.scene) << c.unlocked;
    std::set<std::string> afterTheLast;
    // With 13 all rungs are beaten and the second argument picks the scene. The set drops
    // duplicates, so it reaches kLegends entries only if each draw from 0 to kLegends - 1 names a
    // different normal rung.
    for (int draw = 0; draw < legends::kLegends; ++draw) {
        const legends::Rung* r = legends::rungOfScene(legends::nextUnbeatenScene(13, draw));
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->easy);
        afterTheLast.insert(r->scene);
    }
    EXPECT_EQ(afterTheLast.size(), static_cast<size_t>(legends::kLegends)) << "each normal rung can come up";
}

TEST_F(LegendMatch, EntryCardThenCutSceneThenTheMatch) {
    load(scenes::kLegendVornEasy);
    eng::GameObject* mainCam = find("Main Camera");
    eng::GameObject* cut = find(objects::kLegendCutSceneCamera);
    auto* manager = engine->scene().findWithTag(tags::kPlayOutManager)->getComponent<Play_Out_Manager>();
    // Five seconds is well past the one-second delay that follows the button, so a card that left
    // by itself would show here.
    engine->runSeconds(5.0);
    EXPECT_FALSE(mainCam->activeSelf()) << "the card waits for its button";
    EXPECT_FALSE(cut->activeSelf());
    EXPECT_FALSE(manager->enabled());

    find(objects::kLegendEntryStart)->getComponent<eng::Button>()->press();
    engine->runSeconds(0.5);
    EXPECT_TRUE(find(objects::kLegendEntryCanvas)->getComponent<eng::Canvas>()->enabled()) << "a second's grace";
    // Together with the half second before, this is 1.2 seconds after the press: past the
    // one-second delay, yet early enough to catch the fade while it is still mostly black.
    engine->runSeconds(0.7);
    EXPECT_FALSE(find(objects::kLegendEntryCanvas)->getComponent<eng::Canvas>()->enabled());
    EXPECT_TRUE(cut->activeSelf());
    EXPECT_TRUE(find("Empty_Sound_Manager")->activeSelf());
    EXPECT_FALSE(find("MyScorePanel")->activeSelf()) << "overlays hidden during the cut-scene";
    eng::GameObject* fade = find("FadeCanvas/Fade");
    ASSERT_NE(fade, nullptr) << "nothing hides the cut";
    const eng::Image* black = fade->getComponent<eng::Image>();
    EXPECT_GT(black->color.a, 0.5f) << "black over the cut from the card to the cut-scene";
    // At 1.8 seconds the alpha must be exactly 0, as even a faint rest of the fade would tint the
    // picture.
    engine->runSeconds(0.6);
    EXPECT_EQ(black->color.a, 0.0f) << "and clear again";

    // The cut-scene's length is not fixed here: the loop steps one second at a time and stops as
    // soon as the match manager is enabled. After 30 seconds it gives up and the checks below
    // fail.
    for (int s = 0; s < 30 && !manager->enabled(); ++s) engine->runSeconds(1.0);
    EXPECT_FALSE(cut->activeSelf());
    EXPECT_TRUE(mainCam->activeSelf());
    EXPECT_TRUE(manager->enabled()) << "the descent ends in the match";
    EXPECT_TRUE(find("MyScorePanel")->activeSelf());
    EXPECT_TRUE(find("HitCountText")->activeSelf());
}

TEST_F(LegendMatch, SkipGoesStraightToTheMainCamera) {
    load(scenes::kLegendLustro);
    find(objects::kLegendEntryStart)->getComponent<eng::Button>()->press();
    // The card needs a second to leave, so the skip is pressed only once the cut-scene is running;
    // the assertion below makes sure there is something to skip.
    engine->runSeconds(2.0);
    ASSERT_TRUE(find(objects::kLegendCutSceneCamera)->activeSelf());
    find("SkipButton")->getComponent<eng::Button>()->press();
    // A single frame, so the skip has to switch the cameras and clear the overlays at once,
    // without a fade or a wait.
    engine->frame();
    EXPECT_FALSE(find(objects::kLegendCutSceneCamera)->activeSelf());
    EXPECT_TRUE(find("Main Camera")->activeSelf());
    EXPECT_FALSE(find("VSImage")->activeSelf()) << "nothing of the cut-scene stays over the match";
    EXPECT_FALSE(find("SkipButton")->activeSelf());
    EXPECT_FALSE(find("Flags")->activeSelf());
}

TEST_F(LegendMatch, FireFromTheNinthHitUntilTheNextRally) {
    load(scenes::kLegendGrolt);
    HitCountDisplay* counter = HitCountDisplay::find();
    eng::Image* fire = find(objects::kLegendsFire)->getComponent<eng::Image>();
    auto* sound = fire->gameObject().getComponent<PlayFireSound>()->FireAS.get();
    auto* loop = engine->scene().findObjectOfType<ShowfireLegends>();
    struct Step {
        // 8 and 9 stand on either side of the threshold. The 0 after 14 is a new rally, and the 5
        // that follows shows the fire stays out until the count climbs to 9 again.
        int hits;
        bool shown;
    } steps[] = {{1, false}, {8, false}, {9, true}, {10, true}, {14, true}, {0, false}, {5, false}};
    for (const Step& s : steps) {
        // The counter is written directly, so no ball has to be played; the fire and its sound
        // follow this number alone.
        counter->HitCounts = s.hits;
        engine->runFrames(2);
        EXPECT_EQ(fire->enabled(), s.shown) << s.hits << " hits";
        EXPECT_FLOAT_EQ(sound->volume(), s.shown ? 1.0f : 0.0f) << s.hits << " hits";
    }
    ASSERT_EQ(loop->Video1s.size(), 16u);
    std::set<const eng::Sprite*> frames;
    // The last step left the fire hidden, yet its sprite still moves on by one each engine frame.
    // Sixteen frames in a row therefore meet all sixteen sprites wherever the loop happens to
    // stand at the start.
    for (int i = 0; i < 16; ++i) {
        engine->frame();
        frames.insert(fire->sprite);
    }
    EXPECT_EQ(frames.size(), 16u) << "the loop runs through every frame";
    // The call toggles the loop, and as it was running this stops it. A second call would start it
    // again.
    loop->showfire();
    const eng::Sprite* held = fire->sprite;
    engine->runFrames(3);
    EXPECT_EQ(fire->sprite, held) << "toggled off, the loop holds";
}

TEST_F(LegendMatch, CheeringLabelsRiseInLegendScenesOnly) {
    for (const char* scene : {scenes::kLegendDefault, scenes::kStandardMatch}) {
        SCOPED_TRACE(scene);
        load(scene);
        const bool legend = legends::rungOfScene(scene) != nullptr;
        auto* chant = engine->scene().findObjectOfType<GameText_II_Chanting>(true);
        // This works both ways: a legend scene without the labels fails, and so does a standard
        // match that has them. For the standard match the pointer is null, so the loop must move
        // on before using it.
        ASSERT_EQ(chant != nullptr, legend) << "only legend scenes carry the labels";
        if (!chant) continue;
        find("AIScorePanel")->setActive(true);  // as when the match is on
        // A point for the opponent is what raises the losing label; the long-rally label below
        // depends on the hit count instead.
        find("AIScoreText")->getComponent<ScoringAI>()->addToAIScore();
        engine->runFrames(2);
        EXPECT_TRUE(chant->Lost);
        EXPECT_TRUE(chant->Lost_Labal->activeSelf());
        HitCountDisplay::find()->HitCounts = 15;
        engine->runFrames(2);
        EXPECT_TRUE(chant->HangInThere_Label->activeSelf());
    }
}

}  // namespace
