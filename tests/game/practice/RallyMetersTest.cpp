// The warm-up rally's meters in a fixture scene: the thermometer's awards and marks, the
// milestone labels, and the best rally kept by the hit counter.
#include "tests/game/GameTestEngine.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/practice/HitCountDisplay.h"
#include "game/practice/ThermometerManager.h"
#include "game/practice/Turn30.h"
#include "game/profile/Player.h"
#include "game/profile/PrefKeys.h"

namespace {

// Wires the hit counter, thermometer and milestone label by hand around one Player profile. Tests
// write the counter's HitCounts through hold() and then read what the others made of it: money and
// marks, the label's state, and the best rally in the profile and on screen.
class RallyMeters : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = game_test::freshDataDir("tt-rally-meters");
        engine = game_test::quietEngine(dataDir);
        engine->resetScene("Fixture");
        eng::GameObject* kind = engine->scene().createGameObject("What_Scene");
        // The tagged holders are made before the counter, thermometer and label, and the first
        // frame runs only when all of them are in place.
        kind->setTag(tags::kWhatScene);
        kind->addComponent<What_Scene_Is_This>()->Zen_Scene = true;
        eng::GameObject* saving = engine->scene().createGameObject("Saving");
        saving->setTag(tags::kSaving);
        profile = saving->addComponent<Player>();
        eng::GameObject* hits = engine->scene().createGameObject("HitCountDisplay");
        hits->setTag(tags::kHitCountDisplay);
        counter = hits->addComponent<HitCountDisplay>();
        eng::GameObject* canvas = eng::ui::createCanvas("Canvas", 1);
        best = eng::ui::createElement("Best", canvas->transform())->addComponent<eng::Text>();
        counter->_HighestText = best;
        thermo = engine->scene().createGameObject("Thermometer")->addComponent<ThermometerManager>();
        // The marks start switched off, so a lit one is the thermometer's doing. marks[i] and
        // items[i] are the same object.
        for (int i = 0; i < 5; ++i) {
            marks[i] = engine->scene().createGameObject("Mark" + std::to_string(i));
            marks[i]->setActive(false);
            thermo->items.emplace_back(marks[i]);
            thermo->itemsB.emplace_back(engine->scene().createGameObject("PopUp" + std::to_string(i)));
        }
        label = eng::ui::createElement("Label30", canvas->transform())->addComponent<eng::Text>();
        // Turn30 sits on the label's own object. The tests read the text's enabled state, not
        // whether the object is active, so the component can keep running while the label is
        // hidden.
        label->gameObject().addComponent<Turn30>();
        engine->frame();
    }
    void TearDown() override {
        engine.reset();
        std::filesystem::remove_all(dataDir);
    }
    /// The counter at `hits` for a few physics steps.
    void hold(int hits) {
        // Writing the field stands in for real hits. Tests that follow a rally raise it one hit at
        // a time so that no milestone is jumped over.
        counter->HitCounts = hits;
        engine->runFrames(4);
    }

    std::string dataDir;
    std::unique_ptr<eng::Engine> engine;
    Player* profile = nullptr;
    HitCountDisplay* counter = nullptr;
    ThermometerManager* thermo = nullptr;
    eng::Text* best = nullptr;
    eng::Text* label = nullptr;
    eng::GameObject* marks[5] = {};
};

// One rally pays once: the cash comes at 10, and going on to 50 lights all five marks without
// adding money or cookies. A second rally up to 21 pays the cash again and still no cookies.
TEST_F(RallyMeters, ARallyPaysItsFirstMilestoneOnceAndLightsTheLaterMarks) {
    for (int h = 1; h <= 50; ++h) hold(h);
    EXPECT_EQ(profile->Money, ThermometerManager::kCashAward) << "500 cash at 10 hits, nothing more this rally";
    EXPECT_EQ(profile->Cookies, 0);
    for (eng::GameObject* mark : marks) EXPECT_TRUE(mark->activeSelf());
    EXPECT_EQ(eng::Prefs::getInt(prefkeys::kCashEarned), ThermometerManager::kCashAward);

    // A new rally may pay again; the marks above 10 go out. The rally that reached 10 is
    // followed by the interstitial, which holds the game while it shows.
    hold(0);
    EXPECT_TRUE(eng::AdMediation::get().isShowing());
    // Waits for the interstitial to close, but for 3600 frames at most, so one that never closes
    // fails the checks below instead of hanging the test.
    for (int i = 0; i < 60 * 60 && eng::AdMediation::get().isShowing(); ++i) engine->frame();
    EXPECT_FALSE(marks[1]->activeSelf());
    // The first mark stays lit between rallies; only the later ones go out.
    EXPECT_TRUE(marks[0]->activeSelf());
    for (int h = 1; h <= 21; ++h) hold(h);
    EXPECT_EQ(profile->Money, 2 * ThermometerManager::kCashAward);
    EXPECT_EQ(profile->Cookies, 0) << "the rally's award was the cash at 10";

    // The credits were saved: a new profile holder reads them back.
    Player reread;
    ASSERT_TRUE(reread.LoadPlayer());
    EXPECT_EQ(reread.Money, 2 * ThermometerManager::kCashAward);
}

// Looks on both sides of the thirty seconds: hidden at 29, shown at 31.
TEST_F(RallyMeters, ThePlayerWhoNeverReachedTenGetsTheHintAfterThirtySeconds) {
    eng::GameObject* hint = engine->scene().createGameObject("Hint");
    hint->setActive(false);
    thermo->itemsD.emplace_back(hint);
    engine->runSeconds(29.0);
    EXPECT_FALSE(hint->activeSelf());
    engine->runSeconds(2.0);
    EXPECT_TRUE(hint->activeSelf());
    for (int h = 1; h <= 10; ++h) hold(h);
    EXPECT_FALSE(hint->activeSelf()) << "a rally of 10 takes it away";
}

// A saved best of exactly 10 is already enough, and 40 seconds is well past the time the hint
// would need.
TEST_F(RallyMeters, APlayerWithABestOfTenNeverGetsTheHint) {
    profile->change([](Player& p) { p.counts = 10; });
    eng::GameObject* hint = engine->scene().createGameObject("Hint");
    hint->setActive(false);
    thermo->itemsD.emplace_back(hint);
    engine->runSeconds(40.0);
    EXPECT_FALSE(hint->activeSelf());
}

// The label is on at 30 and 31 only. The steps to 32 and then to 0 check that it goes off again
// and stays off.
TEST_F(RallyMeters, AMilestoneLabelShowsAtItsTwoCounts) {
    const struct {
        int hits;
        bool shown;
    } cases[] = {{29, false}, {30, true}, {31, true}, {32, false}, {0, false}};
    for (const auto& c : cases) {
        hold(c.hits);
        EXPECT_EQ(label->enabled(), c.shown) << c.hits << " hits";
    }
}

// With a best of 9, hits 1 to 9 leave it alone; from 10 on it rises with each hit, up to 12.
TEST_F(RallyMeters, ALongerRallyThanTheBestIsSavedAtEachHitAndShownAfterIt) {
    profile->change([](Player& p) { p.counts = 9; });
    for (int h = 1; h <= 12; ++h) {
        hold(h);
        EXPECT_EQ(profile->counts, std::max(9, h));
    }
    // During the rally the profile already holds 12 but the text does not; it catches up once the
    // count is back at 0.
    EXPECT_NE(best->text, "12") << "the best shows between rallies";
    hold(0);
    EXPECT_EQ(best->text, "12");
    Player reread;
    ASSERT_TRUE(reread.LoadPlayer());
    EXPECT_EQ(reread.counts, 12);
}

}  // namespace
