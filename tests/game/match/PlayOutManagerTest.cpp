/*
 * Plays matches by setting scores and letting game time run, then checks what the manager does
 * with them: who serves, when a game or match ends, what is stored and when advertisements appear.
 * Waits are chosen just under or just over the manager's delays, so changing a delay there means
 * changing the waits here. Tests that go through a table mostly reset the scene and build it again
 * for each case, so nothing carries over. The serve rotation instead keeps one scene and moves on
 * point by point, because each serve follows from the score before it.
 */
#include <string>
#include <utility>
#include <vector>

#include "MatchTestScene.h"
#include "engine/core/Prefs.h"
#include "game/match/EndScore.h"
#include "game/profile/PrefKeys.h"

namespace {
enum class Server { Opponent, Player };
constexpr Server O = Server::Opponent;
constexpr Server P = Server::Player;
}  // namespace

// One point at a time from 0-0 into deuce: who serves each score. The opponent's serve comes
// by itself 3 s after the point (2 s after the ready press at 0-0); the player's waits for
// the ready press and then arms the player's launcher.
TEST_F(MatchFixture, ServeRotationFromLoveAllThroughDeuce) {
    struct Step {
        int my, ai;
        Server server;
    };
    // Below a total of 20 the serve changes every two points: halve the total and drop the
    // remainder, and an even result is the opponent's. So 3-2 gives 5 / 2 = 2, the opponent, and
    // 4-3 gives 7 / 2 = 3, the player. From 10-10 on it changes with every point: even totals go
    // to the opponent, odd ones to the player.
    const Step path[] = {
        {0, 0, O},   {1, 0, O},   {1, 1, P},   {2, 1, P},   {2, 2, O},   {2, 3, O},   {3, 3, P},
        {4, 3, P},   {4, 4, O},   {5, 4, O},   {5, 5, P},   {5, 6, P},   {6, 6, O},   {7, 6, O},
        {7, 7, P},   {7, 8, P},   {8, 8, O},   {9, 8, O},   {9, 9, P},   {9, 10, P},  {10, 10, O},
        {11, 10, P}, {11, 11, O}, {11, 12, P}, {12, 12, O}, {12, 13, P}, {13, 13, O},
    };
    build();
    for (const Step& s : path) {
        SCOPED_TRACE(std::to_string(s.my) + "-" + std::to_string(s.ai));
        const int total = s.my + s.ai;
        setScores(s.my, s.ai);
        // The previous step may have left the launcher armed, since no serve is played here.
        // Without this the checks for an unarmed launcher would see the old flags.
        disarm();
        const int before = serves();
        if (total == 0) press();
        // Slightly longer than the 3 s delay after a point, which also covers the 2 s after the
        // opening press.
        runSeconds(3.3);
        if (s.server == O) {
            EXPECT_EQ(serves(), before + 1);
            EXPECT_FALSE(armed());
            // The opponent's serve needs no press, so the step ends here.
            continue;
        }
        EXPECT_EQ(serves(), before);
        EXPECT_FALSE(armed()) << "the player's serve waits for the ready press";
        if (total < 20) {
            EXPECT_EQ(talk->text, manager->serviceGuideOne);
        }
        press();
        EXPECT_TRUE(armed());
        EXPECT_EQ(talk->text, total < 20 ? manager->serviceGuideTwo : std::string(" ")) << "no guide text in deuce";
        // A second full wait after the press shows that readying the player does not start the
        // opponent's serve as well.
        runSeconds(3.3);
        EXPECT_EQ(serves(), before) << "the opponent must not serve the player's point";
    }
}

// In an odd deuce game the ready button is up only until the player has readied his serve: a
// tap in the rally that follows must not count as the next game's ready press.
TEST_F(MatchFixture, ATapInADeuceRallyIsNotTheNextGamesReadyPress) {
    build();
    setScores(0, 0);
    press();
    // Lets the opening serve, due 2 s after the press, go by, so it cannot be mistaken for a later
    // one.
    runSeconds(2.5);  // the first game's opening serve
    // A total of 21 is odd and in deuce, so the player serves and the button has to come up.
    setScores(11, 10);
    runSeconds(1.0);
    ASSERT_TRUE(readyButton->isInteractable());
    press();
    ASSERT_TRUE(armed());
    disarm();
    // The rally: the player taps the screen while playing.
    for (int i = 0; i < 30; ++i) {
        // Checked before every tap, so the button may not come back even for one frame during the
        // rally.
        EXPECT_FALSE(readyButton->isInteractable()) << "frame " << i << " of the rally";
        readyButton->press();
        engine->frame();
    }
    const int before = serves();
    // Two points ahead with at least eleven: the game is over, and the scores return to 0-0 about
    // 3 s later.
    setScores(12, 10);
    runSeconds(3.5);
    ASSERT_EQ(my->myscore, 0) << "the next game has begun";
    // Had one of the taps counted as the ready press, the opponent's opening serve would come
    // within 2 s and raise the count.
    runSeconds(3.0);
    EXPECT_EQ(serves(), before) << "the next game waits for its own ready press";
    EXPECT_TRUE(readyButton->isInteractable()) << "and prompts for it";
}

TEST_F(MatchFixture, AGameEndsAtElevenWithALeadOfTwo) {
    struct Case {
        int my, ai;
        int myGames, aiGames;
    };
    // Eleven points alone do not end a game: 11-10 leaves both game scores at 0, while 12-10
    // counts for the player. The mirrored cases check the same rule for the opponent.
    const Case cases[] = {
        {11, 9, 1, 0},  {9, 11, 0, 1},  {11, 10, 0, 0}, {10, 11, 0, 0}, {12, 10, 1, 0},
        {10, 12, 0, 1}, {13, 11, 1, 0}, {11, 13, 0, 1}, {10, 10, 0, 0}, {11, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.my) + "-" + std::to_string(c.ai));
        engine->resetScene("Fixture");
        build();
        setScores(c.my, c.ai);
        // A few more frames with the score unchanged also show that a finished game is counted
        // once and not again in each frame.
        engine->runFrames(3);
        EXPECT_EQ(manager->My_match_score, c.myGames);
        EXPECT_EQ(manager->AI_match_score, c.aiGames);
    }
}

// Whole matches by game scores: the winner, the stored scores and "matchPointsTotal", the game
// balls, the result words, the frozen paddle and the result line.
TEST_F(MatchFixture, BestOfThreeStoresTheGameScoresAndTheResultLine) {
    struct Case {
        std::vector<std::pair<int, int>> games;
        bool playerWins;
        int pointsTotal;
        const char* line;
    };
    const Case cases[] = {
        {{{11, 5}, {11, 9}}, true, 2, "Score: 11 - 5 , 11 - 9 , 0 - 0"},
        {{{4, 11}, {11, 13}}, false, 2, "Score: 4 - 11 , 11 - 13 , 0 - 0"},
        {{{11, 5}, {7, 11}, {12, 10}}, true, 3, "Score: 11 - 5 , 7 - 11 , 12 - 10"},
        {{{3, 11}, {11, 8}, {9, 11}}, false, 3, "Score: 3 - 11 , 11 - 8 , 9 - 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine->resetScene("Fixture");
        // The old values are planted before build(). If a match of two games left them in place,
        // its result line would end in "99 - 99" instead of "0 - 0".
        eng::Prefs::setInt(prefkeys::kMatchThreeMyScore, 99);  // a previous three-game match
        eng::Prefs::setInt(prefkeys::kMatchThreeAIScore, 99);
        build();
        for (size_t g = 0; g < c.games.size(); ++g) {
            setScores(c.games[g].first, c.games[g].second);
            // The last game decides the match, so no return to 0-0 is expected after it.
            if (g + 1 == c.games.size()) break;
            // The two waits lie on either side of the 3 s pause: after 2.9 s the old score must
            // still stand, after 3.1 s it must be gone.
            runSeconds(2.9);
            EXPECT_EQ(my->myscore, c.games[g].first) << "the scores stay 3 s after a game";
            runSeconds(0.2);
            EXPECT_EQ(my->myscore + ai->_AIscore, 0) << "then the next game starts at 0-0";
        }
        // The winner has two games and the loser has the rest: 3 - 2 = 1 after three games, 2 - 2
        // = 0 after two.
        EXPECT_EQ(manager->My_match_score, c.playerWins ? 2 : static_cast<int>(c.games.size()) - 2);
        EXPECT_EQ(manager->AI_match_score, c.playerWins ? static_cast<int>(c.games.size()) - 2 : 2);
        EXPECT_FALSE(input->enabled()) << "the paddle freezes when the match is decided";
        for (int i = 0; i < 3; ++i) {
            // Each side's balls turn white from its lowest index up. At 2-1 for the player, ball 0
            // is white for the opponent and balls 3 and 4 for the player.
            EXPECT_EQ(gameBalls[static_cast<size_t>(i)]->color == manager->_whiteBall, i < manager->AI_match_score);
            EXPECT_EQ(gameBalls[static_cast<size_t>(3 + i)]->color == manager->_whiteBall, i < manager->My_match_score);
        }
        // The result words must not appear together with the deciding point; they are due by the
        // end of the wait that follows.
        EXPECT_FALSE(victory->enabled() || lost->enabled());
        runSeconds(2.1);
        EXPECT_EQ(victory->enabled(), c.playerWins);
        EXPECT_EQ(lost->enabled(), !c.playerWins);

        eng::Prefs::reload();  // what was saved, not just what is in memory
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kMatchPointsTotal), c.pointsTotal);
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kMatchOneMyScore), c.games[0].first);
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kMatchOneAIScore), c.games[0].second);
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kMatchTwoMyScore), c.games[1].first);
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kMatchTwoAIScore), c.games[1].second);
        // This key holds the points of the last game alone, not of the match: 12 + 10 = 22 in the
        // third case.
        EXPECT_EQ(eng::Prefs::getInt(prefkeys::kLegendsTotalScore), c.games.back().first + c.games.back().second);

        eng::GameObject* panel = scene().createGameObject("ResultLine");
        // The panel stays inactive until both components are on it. The line is read straight
        // after activation, with no frame in between, so EndScore has to find the text component
        // and fill it at that moment.
        panel->setActive(false);
        panel->addComponent<eng::Text>();
        panel->addComponent<EndScore>();
        panel->setActive(true);
        EXPECT_EQ(panel->getComponent<eng::Text>()->text, c.line);
    }
}

TEST_F(MatchFixture, BetweenGamesTimeOutAdvertisementThenReady) {
    build();
    setScores(0, 0);
    press();
    setScores(11, 3);
    runSeconds(3.2);
    ASSERT_EQ(my->myscore, 0);
    EXPECT_EQ(talk->text, "Time out.");
    EXPECT_TRUE(readyButton->isInteractable());

    const int before = serves();
    press();
    EXPECT_EQ(adsManager->calls, 1) << "the first press after game one shows the advertisement";
    // Longer than the 2 s between a readying press and the serve, so an unchanged count proves
    // that the first press did not ready the player.
    runSeconds(2.5);
    EXPECT_EQ(serves(), before) << "and does not ready the player";
    // The second press readies the player at once: the advertisement press does not start the
    // one-second block on repeated presses.
    press();
    EXPECT_EQ(talk->text, " ");
    EXPECT_FALSE(readyButton->isInteractable());
    runSeconds(2.1);
    EXPECT_EQ(serves(), before + 1);
    EXPECT_EQ(adsManager->calls, 1);

    EXPECT_FALSE(swipeBar->enabled());
    // The camera is put at its final field of view by hand, which is the sign the manager waits
    // for before it shows the swipe bar.
    camera->setFieldOfView(Play_Out_Manager::kZoomedInFieldOfView);
    engine->frame();
    EXPECT_TRUE(swipeBar->enabled()) << "the swipe bar comes when the zoom-in ends";
}

// The mediation interstitial at a total of 7 (again after the total passed 8) and at 7-7 only
// (again after the total passed 14); never at 8-6 or 6-8.
TEST_F(MatchFixture, InGameInterstitialsAtSevenAndAtSevenAll) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> scores;
        int shown;
    };
    // In "seven again after eight", 4-3 shows one, 5-3 brings the total to 8 and opens the way
    // again, and the return to 4-3 shows the second. In "seven held" the total stays at 7, even
    // when the score turns to 3-4, so one is all there is.
    const Case cases[] = {
        {"seven", {{4, 3}}, 1},
        {"seven held", {{4, 3}, {4, 3}, {3, 4}}, 1},
        {"seven again after eight", {{4, 3}, {5, 3}, {4, 3}}, 2},
        {"seven-all", {{7, 7}}, 1},
        {"eight-six", {{8, 6}}, 0},
        {"six-eight", {{6, 8}}, 0},
        {"seven-all again after fifteen", {{7, 7}, {8, 7}, {7, 7}}, 2},
        {"seven-all held", {{7, 7}, {7, 7}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->resetScene("Fixture");
        build();
        // The service is installed once for the whole test and keeps counting across scene resets,
        // so each case compares with its own starting count.
        const int before = ads->interstitialsShown();
        for (const auto& [m, a] : c.scores) {
            setScores(m, a);
            // The extra frames at an unchanged score would reveal an advertisement being shown
            // again in every frame.
            engine->runFrames(5);
        }
        EXPECT_EQ(ads->interstitialsShown() - before, c.shown);
    }
}

TEST_F(MatchFixture, NoInterstitialWhenNoneIsReady) {
    ads->setReadiness(eng::AdReadiness::never());
    build();
    setScores(4, 3);
    EXPECT_EQ(ads->interstitialsShown(), 0);
    // playedAd is set even though nothing was shown, so an advertisement that becomes ready later
    // in the same moment does not interrupt play.
    EXPECT_TRUE(manager->playedAd) << "the moment is spent even without an advertisement";
}

// Presses at these game times (s); the manager is off so nothing consumes `ready`.
TEST_F(MatchFixture, ReadyPressesWithinOneSecondOfAReadyingPressAreIgnored) {
    enum Outcome { Ad, Readies, Ignored };
    struct Case {
        const char* name;
        int gamesDecided;
        std::vector<std::pair<float, Outcome>> presses;
    };
    // The second is measured from the last press that readied. After game one that is 0.2 s, so
    // 0.5 and 1.1 are ignored and 1.3 readies again. Ignored presses do not extend the wait, or
    // the one at 1.1 would block the one at 1.3.
    const Case cases[] = {
        {"after game one", 1, {{0.0f, Ad}, {0.2f, Readies}, {0.5f, Ignored}, {1.1f, Ignored}, {1.3f, Readies}, {1.4f, Ignored}}},
        {"after game two", 2, {{0.0f, Ad}, {0.1f, Readies}, {0.9f, Ignored}, {1.2f, Readies}}},
        // In the first game every press readies: nothing has been decided, so the gate is open.
        {"first game", 0, {{0.0f, Readies}, {0.1f, Readies}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->resetScene("Fixture");
        build();
        manager->setEnabled(false);
        // Setting the game score directly makes it look as if games had been decided; with the
        // manager off, nothing reacts to it.
        manager->My_match_score = c.gamesDecided;
        const float t0 = eng::Time::time();
        int ads0 = adsManager->calls;
        // Runs frames until the time of the press, with a margin of 0.0001 s so that rounding does
        // not cost an extra frame. BeReady is then called directly, which leaves the button's own
        // state out of the test.
        for (const auto& [at, outcome] : c.presses) {
            while (eng::Time::time() - t0 < at - 1e-4f) engine->frame();
            manager->ready = false;
            readied->BeReady();
            EXPECT_EQ(adsManager->calls - ads0, outcome == Ad ? 1 : 0) << "press at " << at;
            EXPECT_EQ(manager->ready, outcome == Readies) << "press at " << at;
            // Taking the count anew after each press makes the next comparison cover that one
            // press alone.
            ads0 = adsManager->calls;
        }
    }
}

TEST_F(MatchFixture, AutomaticControlsResetTheAnticipatedPointOnEveryPoint) {
    struct Case {
        bool automatic;
        bool point;
        bool reset;
    };
    // Both conditions are needed: a point under manual controls leaves the anticipated position
    // alone, and so does automatic play without a point.
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.automatic ? "automatic" : "manual") + (c.point ? ", point" : ", no point"));
        engine->resetScene("Fixture");
        build();
        input->_autoControls = c.automatic;
        setScores(2, 1);
        // Planted after setScores, because the frame run there could already reset it. The values
        // of x and z are not zero, so a reset is visible in the two coordinates checked below.
        autoCam->_AnticipatedMSPos = {0.5f, 0.9f, -1.0f};
        if (c.point) my->addToMyScore();
        engine->runFrames(2);
        EXPECT_EQ(autoCam->_AnticipatedMSPos.x == 0.0f && autoCam->_AnticipatedMSPos.z == 0.0f, c.reset);
    }
}

TEST_F(MatchFixture, ServeIndicatorGlidesToTheServersSide) {
    build();
    setScores(0, 0);
    // At the start of a match the indicator is already in place after one frame, hence the tight
    // limit; the later moves glide and get time and a wider one.
    EXPECT_LT(eng::Vec3::distance(movable->transform().position(), kRightAnchor), 1e-3f) << "the opponent serves first";
    setScores(1, 0);
    // A total of 2 hands the serve to the player, so the indicator travels from x = 1600 to x =
    // 300.
    setScores(1, 1);
    runSeconds(3.0);
    EXPECT_LT(eng::Vec3::distance(movable->transform().position(), kLeftAnchor), 0.05f);
    // Arriving is not enough: the manager must also have ended the glide.
    EXPECT_FALSE(manager->panning);
    setScores(2, 1);
    // At a total of 4 the serve goes back to the opponent, which checks the glide in the other
    // direction.
    setScores(2, 2);
    runSeconds(3.0);
    EXPECT_LT(eng::Vec3::distance(movable->transform().position(), kRightAnchor), 0.05f);
}
