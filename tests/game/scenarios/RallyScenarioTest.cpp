// Rallies in the standard match scene, played by the autoplay bot through the touch input.
#include <algorithm>
#include <numeric>

#include "engine/core/RunReport.h"
#include "game/practice/BallLaunchEmptyA.h"
#include "game/practice/BallLaunchEmptyMeC.h"
#include "tests/game/scenarios/MatchSceneFixture.h"

namespace {

using scenario::MatchScene;

class RallyScenario : public MatchScene {};

TEST_F(RallyScenario, TwoHundredRalliesEndCleanlyAndTheBotReturnsMostBalls) {
    eng::RunReport::clear();
    start(scenes::kStandardMatch, 1.0f, 11);
    rallyOnly();
    runUntilRallies(200, 3600);
    ASSERT_GE(rallies.size(), 200u) << "rallies stalled";
    EXPECT_EQ(maxBallsAtOnce, 1) << "one live ball at a time";

    int returns = 0, incoming = 0, longRallies = 0, opponentServes = 0, servesOnPlayersHalf = 0;
    for (const auto& r : rallies) {
        EXPECT_GE(r.pointsAwarded, 0);
        EXPECT_LE(r.pointsAwarded, 1) << "a rally awards one point at most";
        returns += r.returnsByPlayer;
        incoming += r.comingToPlayer;
        if (r.returnsByPlayer >= 5) ++longRallies;
        if (r.servedByOpponent) {
            ++opponentServes;
            // The serve cube relaunches it over the server's half; it bounces on the player's.
            for (const auto& b : r.bounces)
                if (b.returnsBefore == 0 && b.at.z < 0) {
                    ++servesOnPlayersHalf;
                    break;
                }
        }
    }
    const double rate = incoming ? static_cast<double>(returns) / incoming : 0.0;
    RecordProperty("returnRate", std::to_string(rate));
    RecordProperty("longRallies", longRallies);
    EXPECT_GT(rate, 0.6) << returns << " returns of " << incoming;
    EXPECT_GT(longRallies, 0) << "rallies of five and more hits happen";
    ASSERT_GT(opponentServes, 0);
    EXPECT_GE(servesOnPlayersHalf, opponentServes * 9 / 10) << "the opponent's serve lands on the player's half";

    // Stop playing: the last ball must end by itself.
    engine->input().removeSource(bot.get());
    for (int i = 0; i < 60 * 10; ++i) step();
    EXPECT_TRUE(ballsInPlay().empty()) << "no ball is left alive";
}

TEST_F(RallyScenario, ThePlayersServeBySwipeLandsOnTheOpponentsHalf) {
    start(scenes::kStandardMatch, 1.0f, 5);
    rallyOnly();
    auto* launcher = engine->scene().findObjectOfType<BallLaunchEmptyMeC>();
    ASSERT_NE(launcher, nullptr);
    // Only the player serves here: the opponent's launcher would answer the bot's taps too.
    engine->scene().findObjectOfType<BallLaunchEmptyA>()->setEnabled(false);
    int served = 0, landedOpposite = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Arm the serve as the match manager does, then let the bot swipe.
        for (int i = 0; i < 240 && !ballsInPlay().empty(); ++i) step();
        launcher->detect = launcher->launchable = true;
        size_t before = rallies.size();
        for (int i = 0; i < 60 * 40 && rallies.size() == before; ++i) step();
        if (rallies.size() == before) continue;
        const auto& r = rallies.back();
        if (r.servedByOpponent) continue;
        ++served;
        // The serve cube on the player's half relaunches it; it bounces on the opponent's half.
        for (const auto& b : r.bounces)
            if (b.at.z > 0) {
                ++landedOpposite;
                break;
            }
    }
    ASSERT_GE(served, 3) << "the swipe serves";
    EXPECT_EQ(landedOpposite, served);
}

}  // namespace

namespace {

TEST_F(RallyScenario, AWeakBotLosesPoints) {
    start(scenes::kStandardMatch, 0.2f, 21);
    rallyOnly();
    runUntilRallies(60, 1800);
    ASSERT_GE(rallies.size(), 60u);
    int returns = 0, incoming = 0;
    for (const auto& r : rallies) {
        returns += r.returnsByPlayer;
        incoming += r.comingToPlayer;
    }
    auto* ai = eng::GameObject::findWithTag(tags::kAIScoreText)->getComponent<ScoringAI>();
    EXPECT_GT(ai->_AIscore, 0) << "the opponent wins rallies against a weak player";
    EXPECT_LT(returns, incoming);
}

}  // namespace
