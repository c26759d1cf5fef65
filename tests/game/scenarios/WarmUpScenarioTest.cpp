// The warm-up rally played by the autoplay bot: the best rally grows hit by hit in the saved
// profile and shows when the counter is back at 0; a 10-hit rally pays the thermometer's cash.
// A rally that has not ended by itself by 14 hits ends when the player lifts the finger and
// lets a ball pass.
#include <gtest/gtest.h>

#include <memory>

#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/practice/HitCountDisplay.h"
#include "game/practice/LessonNames.h"
#include "game/profile/Player.h"
#include "tests/game/GameTestEngine.h"

namespace {

TEST(WarmUpScenario, ABetterRallyRaisesTheBestAtEachHitAndShowsItAfterwards) {
    const std::string dir = game_test::freshDataDir("tt-warmup");
    auto engine = game_test::quietEngine(dir, 5);
    bot::AutoplayBot player(1.0f, 5);
    engine->input().addSource(&player);
    eng::RunReport::clear();
    ASSERT_TRUE(engine->loadSceneNow(scenes::kWarmUp));
    Player* profile = Player::find();
    profile->change([](Player& p) { p.counts = 3; });
    HitCountDisplay* counter = HitCountDisplay::find();
    auto* bestText = eng::GameObject::find("WarmUpCanvas/HighestText")->getComponent<eng::Text>();

    int best = 3, longest = 0, raises = 0;
    bool checkedShown = false, stopped = false;
    constexpr int kStopAt = 14;
    for (int frame = 0; frame < 60 * 240 && !checkedShown; ++frame) {
        const int before = counter->HitCounts;
        engine->frame();
        const int hits = counter->HitCounts;
        longest = std::max(longest, hits);
        if (hits >= kStopAt && !stopped) {
            engine->input().removeSource(&player);
            engine->input().pointerUp(bot::AutoplayBot::kFinger, {640, 200});
            stopped = true;
        }
        // The counter shows the count it found at its frame update: one raised later in a frame
        // is saved in the next.
        if (before > best) {
            EXPECT_EQ(profile->counts, before) << "saved at the hit that beat the best";
            best = before;
            ++raises;
        }
        if (before > 0 && hits == 0 && longest > 3) {
            engine->frame();
            EXPECT_EQ(bestText->text, std::to_string(best));
            checkedShown = true;
        }
    }
    if (!stopped) engine->input().removeSource(&player);
    RecordProperty("bestRally", best);
    EXPECT_TRUE(checkedShown) << "the rally ended (longest " << longest << ")";
    EXPECT_GT(best, 3) << "the stored best was beaten";
    EXPECT_GT(raises, 1);
    EXPECT_EQ(eng::RunReport::numbers().at("bestRally"), best);
    if (best >= 10) {
        EXPECT_GE(profile->Money, 500) << "a 10-hit rally pays 500 cash";
    }
    Player reread;
    ASSERT_TRUE(reread.LoadPlayer());
    EXPECT_EQ(reread.counts, best);
}

}  // namespace
