// The ladder played out: every rung, over a fixed set of seeds at one bot skill, is a whole
// match from the entry card through the cut-scene to a decided result, with no warning line.
// The easy half of the ladder lets through twice the balls of the normal half (from the
// fourth hit of a rally one in two against one in four), so the bot takes a larger share of
// the points there; within each half the legends' placements and spins decide the order.
#include <cstdio>
#include <numeric>
#include <sstream>

#include "engine/core/RunReport.h"
#include "game/match/LegendsLadder.h"
#include "tests/game/scenarios/MatchSceneFixture.h"

namespace {

struct RungRow {
    const legends::Rung* rung;
    int pointsBot = 0, pointsLegend = 0, matchesBot = 0, matches = 0;
    double share() const { return static_cast<double>(pointsBot) / std::max(1, pointsBot + pointsLegend); }
};

class LadderCurve : public scenario::MatchScene {
protected:
    void play(RungRow& row, float skill, uint64_t seed) {
        eng::RunReport::clear();
        start(row.rung->scene, skill, seed);
        const double t0 = engine->time().unscaledTime;
        while (!eng::RunReport::done() && engine->time().unscaledTime - t0 < 1800) engine->frame();
        EXPECT_TRUE(eng::RunReport::done()) << row.rung->scene << " seed " << seed << ": the match ends";
        for (const auto& line : eng::Log::lines())
            EXPECT_EQ(line.level, eng::LogLevel::Info) << row.rung->scene << " seed " << seed << ": " << line.text;
        EXPECT_EQ(eng::RunReport::texts().at("legend"), row.rung->name);
        const auto& series = eng::RunReport::series();
        auto sum = [&](const char* key) {
            auto it = series.find(key);
            return it == series.end() ? 0 : static_cast<int>(std::accumulate(it->second.begin(), it->second.end(), 0.0));
        };
        row.pointsBot += sum("gameScoresPlayer");
        row.pointsLegend += sum("gameScoresOpponent");
        row.matchesBot += eng::RunReport::texts().count("winner") && eng::RunReport::texts().at("winner") == "player";
        ++row.matches;
        TearDown();
    }
};

TEST_F(LadderCurve, EveryRungIsDecidedAndTheEasyHalfGivesMorePoints) {
    constexpr float kSkill = 0.35f;
    const uint64_t seeds[] = {1, 2, 3, 4, 5, 6};
    std::vector<RungRow> rows;
    for (const legends::Rung& r : legends::ladder()) rows.push_back({&r});
    std::ostringstream table;
    RungRow easy{nullptr}, normal{nullptr};
    for (RungRow& row : rows) {
        for (uint64_t seed : seeds) play(row, kSkill, seed);
        table << row.rung->OppoNo << " " << row.rung->name << ": points won " << row.pointsBot << " of "
              << row.pointsBot + row.pointsLegend << " (" << static_cast<double>(row.pointsBot) / row.matches << " a match, share "
              << row.share() << "), matches won " << row.matchesBot << " of " << row.matches << "\n";
        RungRow& half = row.rung->easy ? easy : normal;
        half.pointsBot += row.pointsBot;
        half.pointsLegend += row.pointsLegend;
    }
    RecordProperty("ladder", table.str());
    std::printf("%s", table.str().c_str());
    SCOPED_TRACE(table.str());
    EXPECT_GT(easy.share(), normal.share()) << "easy half " << easy.share() << ", normal half " << normal.share();
}

}  // namespace
