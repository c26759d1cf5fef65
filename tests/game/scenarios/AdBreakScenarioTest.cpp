// Whole matches of the standard match scene with the bot: advertisements come only between
// rallies, and a game without any ready advertisement plays on to its end.
#include "engine/core/RunReport.h"
#include "engine/services/Settings.h"
#include "engine/services/TestAdScreen.h"
#include "tests/game/scenarios/MatchSceneFixture.h"

namespace {

class AdBreaks : public scenario::MatchScene, public ::testing::WithParamInterface<uint64_t> {
protected:
    void TearDown() override {
        scenario::MatchScene::TearDown();
        eng::Settings::clearOverrides();
    }
    /// Plays the match to its end; counts the pages that came up and those that came up while
    /// a live ball was in play.
    void playMatch(uint64_t seed) {
        eng::RunReport::clear();
        start(scenes::kStandardMatch, 1.0f, seed);
        bool wasUp = false;
        const double t0 = engine->time().unscaledTime;
        while (!eng::RunReport::done() && engine->time().unscaledTime - t0 < 1800) {
            step();
            const bool up = eng::TestAdScreen::busy();
            if (up && !wasUp) {
                ++pages;
                for (eng::GameObject* b : ballsInPlay())
                    if (!b->isDestroyed()) {
                        ++duringRally;
                        break;
                    }
            }
            wasUp = up;
        }
        finished = eng::RunReport::done();
    }
    int pages = 0, duringRally = 0;
    bool finished = false;
};

TEST_P(AdBreaks, NoAdvertisementStartsWhileABallIsInPlay) {
    playMatch(GetParam());
    ASSERT_TRUE(finished);
    // At a total of 7 in each game and between games: never fewer than three.
    EXPECT_GE(pages, 3);
    EXPECT_EQ(duringRally, 0);
}
INSTANTIATE_TEST_SUITE_P(Seeds, AdBreaks, ::testing::Values(1u, 7u, 23u, 91u, 404u, 2024u));

TEST_F(AdBreaks, WithoutReadyAdvertisementsTheMatchStillEnds) {
    eng::Settings::setOverride(eng::Settings::kTestAdReadiness, "never");
    playMatch(5);
    EXPECT_TRUE(finished);
    EXPECT_EQ(pages, 0);
}

}  // namespace
