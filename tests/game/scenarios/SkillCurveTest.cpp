// The autoplay skill is a scale of playing strength: whole matches over a fixed set of seeds at
// five skills. The bot's share of the points rises with skill; a still finger (skill 0) loses
// most points; the full player (skill 1) wins most matches and plays rallies of ten hits and
// more.
#include <algorithm>
#include <numeric>
#include <sstream>

#include "engine/core/RunReport.h"
#include "tests/game/scenarios/MatchSceneFixture.h"

namespace {

// Totals of one skill over all its seeds: play() adds each match to the row it is given, so the
// counts must start at zero.
struct SkillRow {
    float skill;
    int pointsBot = 0, pointsOpponent = 0, matchesBot = 0, matchesOpponent = 0;
    int rallies = 0, hits = 0, longest = 0, tenPlus = 0;
    // The floor of 1 avoids dividing by zero when no point was scored, which gives a share of 0;
    // 30 points against 10 give 0.75.
    double share() const { return static_cast<double>(pointsBot) / std::max(1, pointsBot + pointsOpponent); }
};

class SkillCurve : public scenario::MatchScene {
protected:
    // Results go out through the row because ASSERT_TRUE can only be used in a function returning
    // void.
    void play(SkillRow& row, uint64_t seed) {
        // The report outlives a match: without clearing, done() would still hold from the previous
        // one and the loop below would not run a frame.
        eng::RunReport::clear();
        start(scenes::kStandardMatch, row.skill, seed);
        const double t0 = engine->time().unscaledTime;
        while (!eng::RunReport::done() && engine->time().unscaledTime - t0 < 1800) engine->frame();
        ASSERT_TRUE(eng::RunReport::done()) << "skill " << row.skill << " seed " << seed << ": the match ends";
        const auto& series = eng::RunReport::series();
        // A series that was never recorded counts as 0. The 0.0 start value keeps the sum in
        // double until the final cast.
        auto sum = [&](const char* key) {
            auto it = series.find(key);
            return it == series.end() ? 0 : static_cast<int>(std::accumulate(it->second.begin(), it->second.end(), 0.0));
        };
        row.pointsBot += sum("gameScoresPlayer");
        row.pointsOpponent += sum("gameScoresOpponent");
        // The conditional yields the member itself, so the increment lands in the row; any winner
        // text but "player" counts for the opponent.
        ++(eng::RunReport::texts().at("winner") == "player" ? row.matchesBot : row.matchesOpponent);
        if (auto it = series.find("rallyHits"); it != series.end())
            for (double h : it->second) {
                const int n = static_cast<int>(h);
                ++row.rallies;
                row.hits += n;
                row.longest = std::max(row.longest, n);
                if (n >= 10) ++row.tenPlus;
            }
        // Called by hand because one test plays many matches; the framework calls it once more
        // after the test body.
        TearDown();
    }
};

TEST_F(SkillCurve, StrengthRisesWithSkill) {
    const uint64_t seeds[] = {1, 2, 3, 4, 5, 6};
    // Must stay in ascending skill, since the check below compares neighbours and an equal share
    // fails too.
    std::vector<SkillRow> rows{{0.0f}, {0.25f}, {0.5f}, {0.75f}, {1.0f}};
    std::ostringstream table;
    for (SkillRow& row : rows) {
        for (uint64_t seed : seeds) play(row, seed);
        table << "skill " << row.skill << ": points " << row.pointsBot << "-" << row.pointsOpponent << ", matches "
              << row.matchesBot << "-" << row.matchesOpponent << ", rally mean "
              << static_cast<double>(row.hits) / std::max(1, row.rallies) << " longest " << row.longest << "\n";
    }
    RecordProperty("curve", table.str());
    SCOPED_TRACE(table.str());
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_GT(rows[i].share(), rows[i - 1].share()) << "skill " << rows[i].skill << " against " << rows[i - 1].skill;
    EXPECT_GT(rows.front().pointsOpponent, rows.front().pointsBot) << "a still finger loses most points";
    EXPECT_GT(rows.back().matchesBot, rows.back().matchesOpponent) << "the full player wins most matches";
    EXPECT_GT(rows.back().tenPlus, 0) << "and plays rallies of ten hits and more";
}

}  // namespace
