// Whole best-of-three matches in the standard match scene, played by the autoplay bot.
#include <sstream>

#include "engine/core/Prefs.h"
#include "engine/core/RunReport.h"
#include "engine/ui/Text.h"
#include "game/match/EndScore.h"
#include "game/profile/Player.h"
#include "game/profile/PrefKeys.h"
#include "tests/game/scenarios/MatchSceneFixture.h"

namespace {

// One run of the whole-match test. The seed goes to both the engine and the bot, and the skill
// only to the bot.
struct MatchCase {
    uint64_t seed;
    float skill;
};

class MatchScenario : public scenario::MatchScene, public ::testing::WithParamInterface<MatchCase> {};

// Tells whether a game could have ended at this score, whichever side won. 11-9 passes; 11-10
// fails for the lead; 12-9 fails because with the loser below 10 play stops at 11; 13-11 passes as
// a lead of exactly two.
bool legalGame(int a, int b) {
    int hi = std::max(a, b), lo = std::min(a, b);
    if (hi < 11 || hi - lo < 2) return false;
    return lo < 10 ? hi == 11 : hi - lo == 2;  // from 10-10 the game ends at a lead of two
}

TEST_P(MatchScenario, TheMatchEndsWithAWinnerLegalGamesAndTheResultLine) {
    const MatchCase& mc = GetParam();
    // The report is static and outlives a test, so a finished one left by an earlier match would
    // end the loop below at once.
    eng::RunReport::clear();
    start(scenes::kStandardMatch, mc.skill, mc.seed);
    const double t0 = engine->time().unscaledTime;
    while (!eng::RunReport::done() && engine->time().unscaledTime - t0 < 1800) step();
    ASSERT_TRUE(eng::RunReport::done()) << "the match never finished";
    const double minutes = (engine->time().unscaledTime - t0) / 60.0;
    RecordProperty("matchMinutes", std::to_string(minutes));

    const auto& numbers = eng::RunReport::numbers();
    const int won = static_cast<int>(numbers.at("gamesPlayer")), lost = static_cast<int>(numbers.at("gamesOpponent"));
    // Best of three: the winner has exactly two games and the loser none or one.
    EXPECT_EQ(std::max(won, lost), 2);
    EXPECT_LE(std::min(won, lost), 1);
    const auto& mine = eng::RunReport::series().at("gameScoresPlayer");
    const auto& theirs = eng::RunReport::series().at("gameScoresOpponent");
    ASSERT_EQ(mine.size(), static_cast<size_t>(won + lost));
    for (size_t g = 0; g < mine.size(); ++g) {
        EXPECT_TRUE(legalGame(static_cast<int>(mine[g]), static_cast<int>(theirs[g])))
            << "game " << g + 1 << ": " << mine[g] << "-" << theirs[g];
        // Only the last game carries a condition here: whoever wins it wins the match. After 11-7,
        // 8-11, 11-9 the player leads the last game, so won must be 2.
        EXPECT_EQ(mine[g] > theirs[g], g + 1 < mine.size() ? mine[g] > theirs[g] : won == 2);
    }
    int rallyCount = 0;
    for (const auto& r : rallies) {
        // Only the upper bound is checked, as the value is a difference of the scores on show and
        // would turn negative if they went back to zero.
        EXPECT_LE(r.pointsAwarded, 1);
        ++rallyCount;
    }
    RecordProperty("rallies", rallyCount);
    // Exactly one also proves that a ball was seen at all.
    EXPECT_EQ(maxBallsAtOnce, 1);

    // The stored game scores are what the games were.
    const char* myKeys[] = {prefkeys::kMatchOneMyScore, prefkeys::kMatchTwoMyScore, prefkeys::kMatchThreeMyScore};
    const char* aiKeys[] = {prefkeys::kMatchOneAIScore, prefkeys::kMatchTwoAIScore, prefkeys::kMatchThreeAIScore};
    for (size_t g = 0; g < mine.size(); ++g) {
        EXPECT_EQ(eng::Prefs::getInt(myKeys[g]), static_cast<int>(mine[g]));
        EXPECT_EQ(eng::Prefs::getInt(aiKeys[g]), static_cast<int>(theirs[g]));
    }
    // Despite its name, this key is expected to hold the number of games played, 2 or 3.
    EXPECT_EQ(eng::Prefs::getInt(prefkeys::kMatchPointsTotal), won + lost);

    // A touch after the result words opens the result panel, whose line shows the same scores.
    engine->input().removeSource(bot.get());
    for (int i = 0; i < 60 * 6; ++i) step();
    engine->input().pointerDown(1, {640, 400});
    // A frame runs between press and release, so the two don't fall into the same one.
    step();
    engine->input().pointerUp(1, {640, 400});
    for (int i = 0; i < 30; ++i) step();
    EndScore* line = engine->scene().findObjectOfType<EndScore>();
    ASSERT_NE(line, nullptr) << "a result panel is shown";
    std::ostringstream expected;
    expected << "Score: ";
    // The line has three slots even after two games: 11-7 and 11-5 give "Score: 11 - 7 , 11 - 5 ,
    // 0 - 0".
    for (size_t g = 0; g < 3; ++g) {
        if (g) expected << " , ";
        expected << (g < mine.size() ? static_cast<int>(mine[g]) : 0) << " - " << (g < mine.size() ? static_cast<int>(theirs[g]) : 0);
    }
    EXPECT_EQ(line->getComponent<eng::Text>()->text, expected.str());
}

INSTANTIATE_TEST_SUITE_P(SeedsAndSkills, MatchScenario,
                         ::testing::Values(MatchCase{1, 1.0f}, MatchCase{2, 1.0f}, MatchCase{3, 0.6f}, MatchCase{4, 0.35f}),
                         [](const auto& info) {
                             // Test names can't contain a dot, so the skill is written as a
                             // percentage: 0.35 gives seed4_skill35.
                             return "seed" + std::to_string(info.param.seed) + "_skill" +
                                    std::to_string(static_cast<int>(info.param.skill * 100));
                         });

class WholeMatch : public scenario::MatchScene {};

TEST_F(WholeMatch, StrokesArePlayedAndCountedInTheProfile) {
    eng::RunReport::clear();
    start(scenes::kStandardMatch, 1.0f, 7);
    const double t0 = engine->time().unscaledTime;
    while (!eng::RunReport::done() && engine->time().unscaledTime - t0 < 1800) step();
    Player* profile = eng::GameObject::findWithTag(tags::kSaving)->getComponent<Player>();
    profile->LoadPlayer();
    // The sum is tested because any one of the three kinds of stroke is enough.
    EXPECT_GT(profile->topSpinCounts + profile->stepAroundFHCounts + profile->dropShotCounts, 0)
        << "the bot's strokes are recognised and counted";
}

}  // namespace
