// The game's own additions in the real standard match, played by the autoplay bot through the
// touch input: the replay reproduces the live run frame for frame and plays it back without
// holding up the match; the statistics add up to the score and put each bounce where the ball
// touched the table; the spin mark turns; left-handed play mirrors the screen; and with every
// switch off the match is exactly what it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>

#include "assets/Models.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Settings.h"
#include "engine/services/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CourtFrame.h"
#include "game/extras/ExtrasNames.h"
#include "game/extras/InstantReplay.h"
#include "game/extras/MatchStatistics.h"
#include "game/extras/PaddleHand.h"
#include "game/player/PlayerBehaviourDetector.h"
#include "game/extras/SpinMark.h"
#include "game/extras/StatsPage.h"
#include "game/match/Play_Out_Manager.h"
#include "scenes/pieces/HandPieces.h"
#include "scenes/templates/BallTemplate.h"
#include "tests/game/scenarios/MatchSceneFixture.h"

namespace {

using Side = MatchStatistics::Side;

// Each test sets the switches first and starts the match afterwards, so the scene is built with
// them. `step` advances one frame, the bot plays through the input, and `rallies` and
// `totalPoints` tell the tests how the match went. Repeating a seed repeats the match, which is
// what the comparisons between two runs rest on.
class Extras : public scenario::MatchScene {
protected:
    void TearDown() override {
        MatchScene::TearDown();
        // The overrides are static and outlive the scene, so they are cleared here or the next
        // test would inherit them.
        eng::Settings::clearOverrides();
    }
    // Writes every switch explicitly, also those that are off, so a test does not depend on the
    // settings' defaults or on an earlier call.
    static void switches(bool replay, bool stats, bool spin, bool leftHanded = false) {
        eng::Settings::setOverride(eng::Settings::kInstantReplay, replay ? "on" : "off");
        eng::Settings::setOverride(eng::Settings::kMatchStatistics, stats ? "on" : "off");
        eng::Settings::setOverride(eng::Settings::kSpinView, spin ? "on" : "off");
        eng::Settings::setOverride(eng::Settings::kLeftHanded, leftHanded ? "on" : "off");
    }
    void restart(uint64_t seed) {
        // Calls the base version on purpose: the one in this class would also clear the overrides
        // that `switches` has just set for the coming run. Some tests call `restart` before any
        // start, so the base version must cope with nothing running.
        MatchScene::TearDown();
        // Otherwise the rallies of the run before would be counted with those of the new one.
        rallies.clear();
        start(scenes::kStandardMatch, 1.0f, seed);
    }
    // Null when the replay is switched off, which the test with everything off relies on.
    static InstantReplay* replay() {
        eng::GameObject* go = eng::GameObject::findWithTag(extras::kInstantReplayTag);
        return go ? go->getComponent<InstantReplay>() : nullptr;
    }
    void press(eng::Key key) {
        engine->input().keyDown(key);
        // One frame runs between press and release, so the game sees the key held down for it.
        step();
        engine->input().keyUp(key);
    }
    void tap() {
        engine->input().pointerDown(9, {640, 360});
        step();
        engine->input().pointerUp(9, {640, 360});
    }

    /// The live state as the replay records it, read after the frame.
    ReplayFrame liveFrame(const InstantReplay& r) {
        // Searches by tag only while no ball is held, so the same ball is followed even if its tag
        // changes in the rally. Once it is destroyed the reference reads null and the next call
        // finds the new ball.
        if (!liveBall_.get()) liveBall_ = eng::GameObject::findWithTag(tags::kPingPongBall);
        ReplayFrame f;
        if (eng::GameObject* ball = liveBall_.get()) {
            f.ballShown = true;
            f.ball.position = ball->transform().position();
            // The spin mark turns apart from the ball, so its rotation is the one compared; a ball
            // without a mark gives its own.
            const eng::Transform* mark = ball->transform().find(extras::kSpinMarkObject);
            f.ball.rotation = mark ? mark->rotation() : ball->transform().rotation();
        }
        // A missing object yields a default pose, so the frame can still be compared as a whole.
        auto pose = [](const eng::GameObject* go) {
            return go ? ReplayPose{go->transform().position(), go->transform().rotation()} : ReplayPose{};
        };
        f.playerPaddle = pose(r.playerPaddle.get());
        f.opponentPaddle = pose(r.opponentPaddle.get());
        f.opponentFigure = pose(r.opponentFigure.get());
        f.opponentUpperArm = pose(r.opponentUpperArm.get());
        f.opponentForearm = pose(r.opponentForearm.get());
        f.camera = pose(&r.liveCamera->gameObject());
        f.fieldOfView = r.liveCamera->fieldOfView();
        f.time = engine->time().unscaledTime;
        return f;
    }

    /// Plays until the first point's recording is complete, keeping the live frames by number.
    std::map<int64_t, ReplayFrame> playFirstPoint() {
        std::map<int64_t, ReplayFrame> live;
        InstantReplay* r = replay();
        EXPECT_NE(r, nullptr);
        if (!r) return live;
        int64_t seen = 0;
        // Gives up after 90 seconds of frames; the caller finds out by asking `available()` again.
        for (int i = 0; i < 60 * 90 && !r->available(); ++i) {
            step();
            if (r->buffer().pushed() > seen) {
                seen = r->buffer().pushed();
                // `pushed()` counts all frames recorded so far, so the newest has the number one
                // below it: when the count goes from 0 to 1, the state is stored as frame 0. Steps
                // in which nothing was recorded are left out.
                live[seen - 1] = liveFrame(*r);
            }
        }
        return live;
    }

    // Held between calls of `liveFrame`, so it must turn null by itself when the ball is
    // destroyed.
    eng::Ref<eng::GameObject> liveBall_;
};

TEST_F(Extras, TheReplayBufferHoldsTheLivePointFrameForFrameAndASecondRunOfTheSeedMatchesIt) {
    switches(true, true, true);
    start(scenes::kStandardMatch, 1.0f, 7);
    const std::map<int64_t, ReplayFrame> live = playFirstPoint();
    InstantReplay* r = replay();
    ASSERT_TRUE(r && r->available()) << "no point within 90 s";
    // The segment is half open: `from` is its first frame and `to - 1` its last. A point longer
    // than the buffer's capacity could not be held whole, hence the upper limit below.
    const int64_t from = r->segmentStart(), to = r->segmentEnd();
    ASSERT_GT(to - from, 60) << "a rally of under a second";
    ASSERT_LE(to - from, ReplayBuffer::kCapacity);
    EXPECT_TRUE(r->buffer().at(from).ballShown);
    EXPECT_FALSE(r->buffer().at(to - 1).ballShown) << "the tail after the point has no ball";
    std::vector<ReplayFrame> recorded;
    for (int64_t n = from; n < to; ++n) {
        // Asked first because `at` on the map throws for a missing number.
        ASSERT_TRUE(live.count(n)) << n;
        ASSERT_EQ(r->buffer().at(n), live.at(n)) << "frame " << n - from << " of the point";
        // Copied, because `restart` tears down the scene that the buffer belongs to before the
        // second run is compared.
        recorded.push_back(r->buffer().at(n));
    }

    restart(7);
    playFirstPoint();
    InstantReplay* again = replay();
    ASSERT_TRUE(again && again->available());
    // The second run is compared by its offset from its own segment start, so the lengths must
    // agree before the frames are paired.
    ASSERT_EQ(again->segmentEnd() - again->segmentStart(), static_cast<int64_t>(recorded.size()));
    for (size_t i = 0; i < recorded.size(); ++i)
        ASSERT_EQ(again->buffer().at(again->segmentStart() + static_cast<int64_t>(i)), recorded[i]) << "frame " << i;
}

TEST_F(Extras, AReplayPlaysAtHalfSpeedFromTheSideCameraThenHandsBackAndATapSkipsIt) {
    switches(true, true, true);
    start(scenes::kStandardMatch, 1.0f, 7);
    // After the second point the player serves, and the match waits for that serve: the bot is
    // taken off, so nothing ends the replay but its own end or a tap.
    InstantReplay* r = replay();
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 60 * 120 && totalPoints() < 2; ++i) step();
    ASSERT_EQ(totalPoints(), 2);
    engine->input().removeSource(bot.get());
    // The recording goes on for a while after the point. One second of frames lets it finish, so
    // the replay becomes available.
    for (int i = 0; i < 60; ++i) step();
    ASSERT_TRUE(r->available());
    ASSERT_TRUE(r->replayButton->activeInHierarchy()) << "the score board offers the replay after the point";

    eng::Camera* liveCam = eng::Camera::main();
    press(eng::Key::P);
    ASSERT_TRUE(r->playing());
    EXPECT_TRUE(r->replayCamera->activeInHierarchy());
    EXPECT_TRUE(r->replayLabel->activeInHierarchy());
    EXPECT_FALSE(r->replayButton->activeInHierarchy());
    EXPECT_EQ(eng::Camera::main(), liveCam) << "the live camera stays the main camera";
    // The playhead, not `segmentStart`, is taken as the beginning, because a replay may leave out
    // the early part of a long point.
    const int64_t first = r->playhead();
    const float recordedStart = r->buffer().at(first).time;
    int handOnHandle = 0;
    for (int i = 0; i < 60; ++i) {
        step();
        const ReplayFrame& f = r->buffer().at(r->playhead());
        // The frames after the point hold no ball, and there is no position to compare in them.
        if (f.ballShown) {
            ASSERT_EQ(r->standInBall->transform().position(), f.ball.position);
        }
        ASSERT_EQ(r->standInPlayerPaddle->transform().position(), f.playerPaddle.position);
        // The opponent plays its paddle with its arm in the replay too.
        ASSERT_EQ(r->standInOpponentPaddle->transform().position(), f.opponentPaddle.position);
        ASSERT_EQ(r->standInUpperArm->transform().position(), f.opponentUpperArm.position);
        ASSERT_EQ(r->standInForearm->transform().rotation(), f.opponentForearm.rotation);
        // ... and the stand-in's hand is on the stand-in paddle's handle.
        const eng::Transform& forearm = r->standInForearm->transform();
        const eng::Transform& blade = r->standInOpponentPaddle->transform();
        // The forearm's origin is the elbow and its own z axis runs along the arm, so going the
        // forearm's length along it reaches the hand. The grip is found the same way, along the
        // blade's own y axis.
        const eng::Vec3 hand = forearm.position() + forearm.rotation() * eng::Vec3{0, 0, assets::kOpponentForearm};
        const eng::Vec3 grip = blade.position() + blade.rotation() * eng::Vec3{0, assets::kPaddleGripPoint.y, 0};
        if (eng::Vec3::distance(hand, grip) < 0.03f) ++handOnHandle;
    }
    // At least 55 of the 60 frames must have the hand within 0.03 of the grip; a few may miss it.
    EXPECT_GT(handOnHandle, 54) << "the replayed hand is off the replayed paddle";
    for (const eng::GameObject* arm : {r->standInUpperArm.get(), r->standInForearm.get()}) EXPECT_TRUE(arm->activeInHierarchy());
    EXPECT_EQ(r->standInForearm->getComponent<eng::MeshRenderer>()->mesh(), r->opponentForearm->getComponent<eng::MeshRenderer>()->mesh());
    // One real second shows half a second of the point.
    EXPECT_NEAR(r->buffer().at(r->playhead()).time - recordedStart, 0.5f, 0.05f);

    // The stretch of recorded time shown, from the first playhead to the last frame of the
    // segment. It is limited to `kReplaySeconds`, however long the point was.
    const float shown = r->buffer().at(r->segmentEnd() - 1).time - recordedStart;
    EXPECT_LE(shown, InstantReplay::kReplaySeconds + 0.05f);
    // The 60 steps above have already played one second of the replay, so its start is set back by
    // that much.
    const double started = engine->time().unscaledTime - 1.0;
    while (r->playing() && engine->time().unscaledTime - started < 20) step();
    EXPECT_FALSE(r->playing());
    // Playing time is recorded time divided by the speed: at half speed, 3 seconds of a rally
    // would take 6.
    EXPECT_NEAR(engine->time().unscaledTime - started, shown / InstantReplay::kPlaybackSpeed, 0.1);
    EXPECT_FALSE(r->replayCamera->activeInHierarchy()) << "back to the live camera";
    EXPECT_FALSE(r->standInBall->activeInHierarchy());
    EXPECT_TRUE(r->replayButton->activeInHierarchy());

    press(eng::Key::P);
    ASSERT_TRUE(r->playing());
    for (int i = 0; i < 30; ++i) step();
    tap();
    // No frame has run since the finger was lifted, so it is the touch going down that ends the
    // replay, not its release.
    EXPECT_FALSE(r->playing()) << "a tap skips the replay";
    EXPECT_FALSE(r->replayCamera->activeInHierarchy());
    for (const auto& line : eng::Log::lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
}

TEST_F(Extras, AReplayAskedForAfterEachPointNeverHoldsUpTheMatch) {
    // Two runs of one seed: the bot's, and the bot's with the replay asked for after every point.
    switches(true, true, true);
    // Plays 80 seconds and returns the number of points, writing the frame number of each serve to
    // `serveFrames`. Both runs go through it, so asking for replays is the only difference between
    // them.
    auto play = [&](bool askForReplays, std::vector<uint64_t>& serveFrames) {
        int points = 0;
        bool hadBall = false;
        for (int i = 0; i < 60 * 80; ++i) {
            step();
            const bool ball = eng::GameObject::findWithTag(tags::kPingPongBall) != nullptr;
            // A ball that is there now and was not a frame ago marks a serve; a ball that stays is
            // not noted again.
            if (ball && !hadBall) serveFrames.push_back(eng::Time::frameCount());
            hadBall = ball;
            // `points` remembers the score at the last request, so a replay is asked for once
            // after a point and not again while the score stands.
            if (InstantReplay* r = replay(); askForReplays && r && r->available() && !r->playing() && points < totalPoints()) {
                points = totalPoints();
                press(eng::Key::P);
                // The request may fall in a frame where the next ball is already there; then it is
                // enough that the ball is in play.
                EXPECT_TRUE(r->playing() || eng::GameObject::findWithTag(tags::kPingPongBall));
            }
        }
        // Points of the whole run (a game's count starts again after it).
        return static_cast<int>(std::count_if(rallies.begin(), rallies.end(), [](const auto& rally) { return rally.pointsAwarded == 1; }));
    };
    std::vector<uint64_t> withReplays, without;
    // The report is shared by all runs, so it is emptied first; the number of replays read below
    // then belongs to this run alone.
    eng::RunReport::clear();
    start(scenes::kStandardMatch, 1.0f, 21);
    const int pointsWithReplays = play(true, withReplays);
    EXPECT_GT(eng::RunReport::numbers().at("replaysPlayed"), 2);
    restart(21);
    const int pointsWithout = play(false, without);
    EXPECT_GT(pointsWithout, 3);
    EXPECT_EQ(pointsWithReplays, pointsWithout);
    // Compares the frame numbers as they are, which needs the count to begin at the same value in
    // both runs. A replay that delayed a single serve by one frame would show up here.
    EXPECT_EQ(withReplays, without) << "every serve came on the same frame";
}

TEST_F(Extras, AWholeMatchWithEverythingOnTheStatisticsAddUpToTheScoreAndTheStatsPageShowsThem) {
    switches(true, true, true);
    eng::RunReport::clear();
    start(scenes::kStandardMatch, 0.7f, 5);
    const double t0 = engine->time().unscaledTime;
    int asked = 0;
    // Stops after 30 minutes of game time if the match does not end; the assertion below then
    // reports it.
    while (!eng::RunReport::done() && engine->time().unscaledTime - t0 < 1800) {
        step();
        InstantReplay* r = replay();
        if (r && r->available() && !r->playing() && asked < totalPoints()) {
            asked = totalPoints();
            press(eng::Key::P);
        }
    }
    ASSERT_TRUE(eng::RunReport::done()) << "the match never finished";
    MatchStatistics* s = MatchStatistics::find();
    ASSERT_NE(s, nullptr);

    const auto& series = eng::RunReport::series();
    const auto& mine = series.at("gameScoresPlayer");
    const auto& theirs = series.at("gameScoresOpponent");
    // The series has one entry per game, so the sum is the points of the whole match: games of 11,
    // 9 and 11 would give 31.
    const int myPoints = static_cast<int>(std::accumulate(mine.begin(), mine.end(), 0.0));
    const int theirPoints = static_cast<int>(std::accumulate(theirs.begin(), theirs.end(), 0.0));
    EXPECT_EQ(s->pointsWon(Side::Player), myPoints);
    EXPECT_EQ(s->pointsWon(Side::Opponent), theirPoints);
    EXPECT_EQ(s->rallyCount(), myPoints + theirPoints);
    // Each rally's serve is someone's own serve and the other's serve to return.
    int servedByPlayer = 0;
    for (const auto& rally : rallies)
        if (rally.pointsAwarded == 1 && !rally.servedByOpponent) ++servedByPlayer;
    // A rally the player serves is won either by the player as server or by the opponent as
    // receiver. With 20 such rallies, 12 wins on serve must go with 8 won by the opponent's
    // returns.
    EXPECT_EQ(s->pointsWonServing(Side::Player) + s->pointsWonReceiving(Side::Opponent), servedByPlayer);
    int strokes = 0;
    for (int i = 0; i < s->rallyCount(); ++i) strokes += s->rallyLength(i);
    // A rally's length counts the strokes of both sides, so the lengths together must equal both
    // players' strokes.
    EXPECT_EQ(strokes, s->strokes(Side::Player) + s->strokes(Side::Opponent));
    EXPECT_GT(s->bounceCount(), s->rallyCount());
    for (int i = 0; i < s->bounceCount(); ++i) {
        // The 0.03 beyond the edge allows for a ball that touches the rim with its centre just
        // outside.
        EXPECT_LE(std::fabs(s->bounce(i).x), court::kTableHalfWidth + 0.03f);
        EXPECT_LE(std::fabs(s->bounce(i).z), court::kTableHalfLength + 0.03f);
    }

    // The report carries the same figures.
    const auto& figures = eng::RunReport::numbers();
    EXPECT_EQ(figures.at("statsPointsPlayer"), myPoints);
    EXPECT_EQ(figures.at("statsPointsOpponent"), theirPoints);
    EXPECT_EQ(figures.at("statsPointsOnOwnServePlayer"), s->pointsWonServing(Side::Player));
    EXPECT_EQ(figures.at("statsPointsOnOpponentServePlayer"), s->pointsWonReceiving(Side::Player));
    EXPECT_EQ(figures.at("statsStrokesPlayer"), s->strokes(Side::Player));
    EXPECT_EQ(series.at("statsRallyLengths").size(), static_cast<size_t>(s->rallyCount()));
    ASSERT_EQ(series.at("statsBounceX").size(), static_cast<size_t>(s->bounceCount()));
    for (int i = 0; i < s->bounceCount(); ++i) EXPECT_FLOAT_EQ(static_cast<float>(series.at("statsBounceZ")[static_cast<size_t>(i)]), s->bounce(i).z);
    EXPECT_GT(figures.at("replaysPlayed"), 0);

    // The result panel's Stats button opens the page with a dot per bounce and the bars.
    engine->input().removeSource(bot.get());
    for (int i = 0; i < 60 * 6; ++i) step();
    tap();
    for (int i = 0; i < 30; ++i) step();
    eng::Button* open = nullptr;
    // Both result panels exist whichever side wins; only the active one has the button to be
    // pressed.
    for (eng::GameObject* panel : {eng::GameObject::findWithTag(tags::kPlayOutManager)->getComponent<Play_Out_Manager>()->_Panel_Victory.get(),
                                   eng::GameObject::findWithTag(tags::kPlayOutManager)->getComponent<Play_Out_Manager>()->_Panel_Lost.get()})
        if (panel->activeInHierarchy()) open = panel->transform().find("BttnStats")->gameObject().getComponent<eng::Button>();
    ASSERT_NE(open, nullptr) << "a result panel with its Stats button is shown";
    EXPECT_FALSE(replay()->replayButton->activeInHierarchy()) << "no replay button over the result panel";
    ASSERT_TRUE(open->press());
    step();
    // This search leaves out inactive objects, so finding the page means that it is open.
    StatsPage* page = engine->scene().findObjectOfType<StatsPage>();
    ASSERT_NE(page, nullptr) << "the page opened";
    int shown = 0;
    // There are only `kDots` dots, and they go to the latest bounces. With ten more bounces than
    // dots, dot 0 stands for bounce 10; with fewer, dot 0 is bounce 0.
    const int first = std::max(0, s->bounceCount() - StatsPage::kDots);
    for (int i = 0; i < StatsPage::kDots; ++i) {
        eng::Image* dot = page->dots[static_cast<size_t>(i)].get();
        if (!dot->gameObject().activeSelf()) continue;
        ++shown;
        const MatchStatistics::Bounce& b = s->bounce(first + i);
        EXPECT_EQ(dot->rectTransform().anchoredPosition(), StatsPage::mapPoint(b.x, b.z));
        // The colour tells who struck the ball, not whose half it landed on.
        EXPECT_EQ(dot->color, b.striker == Side::Player ? StatsPage::kPlayerColour : StatsPage::kOpponentColour);
    }
    EXPECT_EQ(shown, std::min(s->bounceCount(), StatsPage::kDots));
    float tallest = 0;
    for (const auto& bar : page->bars) tallest = std::max(tallest, bar->rectTransform().sizeDelta().y);
    // The bars are scaled to the largest value, so the tallest must reach exactly the full height.
    EXPECT_FLOAT_EQ(tallest, StatsPage::kBarMaxHeight);
    EXPECT_EQ(page->playerFigures[0]->text, std::to_string(s->pointsWonServing(Side::Player)));
    // Stricter than looking for errors: any line above Info fails the test.
    for (const auto& line : eng::Log::lines()) EXPECT_EQ(line.level, eng::LogLevel::Info) << line.text;
}

TEST_F(Extras, TheLandingMapPutsABounceWhereTheBallTouchedTheTable) {
    switches(true, true, true);
    start(scenes::kStandardMatch, 1.0f, 1);
    engine->input().removeSource(bot.get());
    // Before the match starts: balls dropped by hand onto the table.
    eng::GameObject::findWithTag(tags::kPlayOutManager)->setActive(false);
    MatchStatistics* s = MatchStatistics::find();
    ASSERT_NE(s, nullptr);
    // The player's half has negative z and the opponent's positive, which is why the drop at z =
    // 0.2 is expected as the opponent's.
    struct Case {
        float x, z;
        Side striker;  // the side whose end it was dropped from
    } cases[] = {{0.3f, -0.6f, Side::Player}, {-0.55f, 1.1f, Side::Opponent}, {0.7f, 0.2f, Side::Opponent}, {-0.1f, -1.25f, Side::Player}};
    for (const Case& c : cases) {
        // The count before the drop is also the index that the new bounce will have.
        const int before = s->bounceCount();
        eng::GameObject* ball = engine->scene().createGameObject("DroppedBall");
        // The hand-made ball needs the tag, the layer, a body and a collider of the real size to
        // be taken for a match ball. It starts at rest, so it falls straight down and must touch
        // at the x and z it was placed at.
        ball->setTag(tags::kPingPongBall);
        ball->setLayer(layers::kBall);
        ball->transform().setPosition({c.x, 1.15f, c.z});
        auto* body = ball->addComponent<eng::Rigidbody>();
        body->setMass(scenes::kBallMass);
        ball->addComponent<eng::SphereCollider>()->setRadius(court::kBallRadius);
        for (int i = 0; i < 60 && s->bounceCount() == before; ++i) step();
        ASSERT_EQ(s->bounceCount(), before + 1) << c.x << ", " << c.z;
        EXPECT_NEAR(s->bounce(before).x, c.x, 1e-3f);
        EXPECT_NEAR(s->bounce(before).z, c.z, 1e-3f);
        EXPECT_EQ(s->bounce(before).striker, c.striker);
        // With the manager off nobody awards a point, so it is reported by hand to close this drop
        // before the next one.
        s->onPoint(c.striker);
        eng::destroy(ball);
        // Lets the destroyed ball leave the scene, so two tagged balls are never there together.
        step();
    }
    // The page is still inactive, so the search must include such objects; it is opened here
    // directly and not through a result panel.
    StatsPage* page = engine->scene().findObjectOfType<StatsPage>(true);
    ASSERT_NE(page, nullptr);
    page->gameObject().setActive(true);
    step();
    // Four bounces are expected to fit on the page, so dot and case share an index.
    for (size_t i = 0; i < std::size(cases); ++i) {
        eng::Image* dot = page->dots[i].get();
        ASSERT_TRUE(dot->gameObject().activeSelf());
        const eng::Vec2 at = dot->rectTransform().anchoredPosition();
        EXPECT_NEAR(at.x, StatsPage::mapPoint(cases[i].x, cases[i].z).x, 0.2f);
        EXPECT_NEAR(at.y, StatsPage::mapPoint(cases[i].x, cases[i].z).y, 0.2f);
    }
    // The dot after the last bounce must stay off, so no bounce beyond the four was drawn.
    EXPECT_FALSE(page->dots[std::size(cases)]->gameObject().activeSelf());
}

TEST_F(Extras, WithEveryAdditionSwitchedOffTheMatchIsUnchangedAndNothingIsAdded) {
    // Plays 45 seconds of seed 11 with all additions on or all off, and returns the ball's
    // positions along with the points. Frames without a ball add nothing to the path.
    auto run = [&](bool on) {
        switches(on, on, on);
        restart(11);
        std::vector<eng::Vec3> path;
        for (int i = 0; i < 60 * 45; ++i) {
            step();
            if (eng::GameObject* ball = eng::GameObject::findWithTag(tags::kPingPongBall)) path.push_back(ball->transform().position());
        }
        return std::make_pair(path, totalPoints());
    };
    const auto on = run(true);
    // Kept as a plain number, because the second run tears down this camera.
    const uint32_t onMask = eng::Camera::main()->cullingMask();
    EXPECT_EQ(onMask & (1u << extras::kReplayLayer), 0u);
    EXPECT_NE(MatchStatistics::find(), nullptr);
    EXPECT_NE(replay(), nullptr);
    const auto off = run(false);
    EXPECT_EQ(MatchStatistics::find(), nullptr);
    EXPECT_EQ(replay(), nullptr);
    // Asks for inactive objects too: switched off means the page was never made, not that it is
    // hidden.
    EXPECT_EQ(engine->scene().findObjectOfType<StatsPage>(true), nullptr);
    EXPECT_EQ(engine->scene().findObjectOfType<SpinMark>(true), nullptr);
    // Only the stand-ins' layer is taken from the live camera's view when they are on.
    EXPECT_EQ(eng::Camera::main()->cullingMask() & ~(1u << extras::kReplayLayer), onMask);
    // Two runs without a single point would also agree, so at least one is required.
    EXPECT_GT(off.second, 0);
    EXPECT_EQ(on.second, off.second);
    ASSERT_EQ(on.first.size(), off.first.size());
    // The positions are compared exactly. Even a rounding difference counts, since it would grow
    // into another rally.
    EXPECT_TRUE(on.first == off.first) << "the ball flew another path with the additions on";
}

TEST_F(Extras, LeftHandedPlaySendsATouchOnTheRightToTheBackhand) {
    // A left-hander's touch is judged as its mirror image: 0.25 counts as 0.75 and becomes a
    // forehand, 0.8 counts as 0.2 and becomes a backhand. The middle, 0.5, mirrors onto itself and
    // belongs to the backhand.
    struct Case {
        bool leftHanded;
        float xShare;
        bool forehand;
    } cases[] = {{false, 0.8f, true}, {false, 0.25f, false}, {true, 0.8f, false}, {true, 0.25f, true}, {true, 0.5f, false}};
    for (const Case& c : cases) {
        switches(true, true, true, c.leftHanded);
        restart(1);
        engine->input().removeSource(bot.get());
        rallyOnly();
        eng::GameObject* holder = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
        ASSERT_EQ(holder->getComponent<InputControls4StadiumV>()->leftHanded(), c.leftHanded);
        const eng::Vec2 at{c.xShare * static_cast<float>(eng::Screen::width()), 0.5f * static_cast<float>(eng::Screen::height())};
        engine->input().pointerDown(1, at);
        for (int i = 0; i < 3; ++i) step();
        // The holder's up axis tells the stroke: pointing upwards for a forehand, turned over for
        // a backhand.
        EXPECT_EQ(holder->transform().up().y > 0, c.forehand) << (c.leftHanded ? "left" : "right") << "-handed at " << c.xShare;
        engine->input().pointerUp(1, at);
        step();
    }
}

TEST_F(Extras, LeftHandedPlayShowsThePaddleInTheLeftHandAndNothingOfItRightHanded) {
    switches(true, true, true, false);
    restart(3);
    // Right-handed, the arm and the fingers must not exist at all.
    EXPECT_EQ(eng::GameObject::find(scenes::pieces::kPaddleForearmObject), nullptr);
    EXPECT_EQ(eng::GameObject::find(scenes::pieces::kPaddleFingersObject), nullptr);

    switches(true, true, true, true);
    // Done by hand because `restart` always plays at 1.0 and this run wants 0.8. As there, the
    // base version is called so the switches survive.
    MatchScene::TearDown();
    start(scenes::kStandardMatch, 0.8f, 3);
    eng::GameObject* forearm = eng::GameObject::find(scenes::pieces::kPaddleForearmObject);
    eng::GameObject* fingers = eng::GameObject::find(scenes::pieces::kPaddleFingersObject);
    ASSERT_TRUE(forearm && fingers);
    eng::GameObject* paddle = eng::GameObject::findWithTag(tags::kPlayerBat);
    EXPECT_EQ(fingers->transform().parent(), &paddle->transform()) << "the fingers ride on the paddle";
    const PaddleHand* hand = forearm->getComponent<PaddleHand>();
    ASSERT_NE(hand, nullptr);
    // Visibility here is the renderer being enabled; the object itself stays active while it is
    // not drawn.
    auto drawn = [](const eng::GameObject* go) { return go->getComponent<eng::MeshRenderer>()->enabled(); };
    // The bot plays: the hand is drawn exactly while the paddle is, its fist closes on the grip,
    // and the arm runs down and back towards the left of the body: from the right of a paddle
    // held out on the left, across the body from the left of one held on the right.
    int shown = 0, hidden = 0, fromRight = 0, fromLeft = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        step();
        ASSERT_EQ(drawn(forearm), drawn(paddle)) << "frame " << i;
        ASSERT_EQ(drawn(fingers), drawn(paddle)) << "frame " << i;
        if (!drawn(paddle)) {
            ++hidden;
            continue;
        }
        ++shown;
        const eng::Transform& t = paddle->transform();
        // `grip` is given in the paddle's own axes, so it is turned with the paddle before its
        // position is added.
        const eng::Vec3 grip = t.position() + t.rotation() * hand->grip;
        const eng::Vec3 elbow = forearm->transform().position();
        // The forearm object sits at the elbow and points along its forward axis. Going `reach`
        // along it must end on the grip, so the arm neither stretches nor falls short.
        ASSERT_LT(eng::Vec3::distance(elbow + forearm->transform().forward() * hand->reach, grip), 1e-4f) << "frame " << i;
        ASSERT_LT(elbow.y, grip.y - 0.1f);
        // Lower z is nearer the player, so the elbow must be at least 0.1 behind the grip, as it
        // must be 0.1 below it.
        ASSERT_LT(elbow.z, grip.z - 0.1f);
        const eng::Transform& cam = eng::Camera::main()->transform();
        // Sideways distance of the grip from the body, measured along the camera's right. A paddle
        // 0.4 to the left of the body gives -0.4, and its elbow must then lie to the right of the
        // grip. Within 0.05 of the body neither side is demanded.
        const float gripFromBody = eng::Vec3::dot(grip - cam.position(), cam.right()) - hand->bodySide;
        const float elbowSide = eng::Vec3::dot(elbow - grip, cam.right());
        if (gripFromBody < -0.05f) {
            ++fromRight;
            EXPECT_GT(elbowSide, 0) << "frame " << i;
        } else if (gripFromBody > 0.05f) {
            ++fromLeft;
            EXPECT_LT(elbowSide, 0) << "frame " << i;
        }
    }
    // These minimums make sure that each branch of the loop was really reached during the 2400
    // frames; without them a paddle that never crossed the body would pass.
    EXPECT_GT(shown, 600);
    EXPECT_GT(hidden, 60);
    EXPECT_GT(fromRight, 10);
    EXPECT_GT(fromLeft, 10);
}

TEST_F(Extras, ABotPlaysALeftHandedMatchThroughTheTouchScreenWithItsStrokesOnTheLeftHandersSides) {
    // The same bot, seed and skill with each hand. The statistics name each return by the
    // paddle's turn: a left-hander's forehands are touched on the left of the screen, a
    // right-hander's on the right. The stroke detector's step-arounds are taken far out on the
    // backhand side of the court: +x for a left-hander.
    const float w = static_cast<float>(eng::Screen::width());
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left-handed" : "right-handed");
        switches(true, true, true, left);
        MatchScene::TearDown();
        // Clears the finished mark of the run before, or the loop below would end at once.
        eng::RunReport::clear();
        start(scenes::kStandardMatch, 0.7f, 5);
        MatchStatistics* s = MatchStatistics::find();
        ASSERT_NE(s, nullptr);
        eng::GameObject* paddle = eng::GameObject::findWithTag(tags::kPlayerBat);
        int forehands = 0, backhands = 0, stepArounds = 0, checked = 0;
        const double t0 = engine->time().unscaledTime;
        while (!eng::RunReport::done() && engine->time().unscaledTime - t0 < 1800) {
            step();
            // A count that rose in this frame means the stroke was made in it, so the finger's
            // present place is the one that belongs to it.
            const bool forehand = s->forehands() > forehands, backhand = s->backhands() > backhands;
            if ((forehand || backhand) && eng::Input::getTouchCount() > 0) {
                const float x = eng::Input::getTouch(0).position.x / w;
                // Near the split the finger may have crossed it within the stroke's frame.
                const float split = left ? 1.0f - InputControls4StadiumV::kForehandFraction : InputControls4StadiumV::kForehandFraction;
                if (std::fabs(x - split) > 0.03f) {
                    ++checked;
                    EXPECT_EQ(forehand, left ? x < split : x > split) << (forehand ? "forehand" : "backhand") << " touched at " << x;
                }
            }
            if (s->stepAroundForehands() > stepArounds) {
                const float x = paddle->transform().position().x;
                // The threshold lies on the right-hander's backhand side, at negative x, and is
                // mirrored for the left-hander. If it were -0.5, a right-hander would have to be
                // below -0.5 and a left-hander above 0.5.
                EXPECT_GT(left ? x : -x, PlayerBehaviourDetector::kStepAroundX * -1.0f) << "a step-around away from the backhand corner";
            }
            // Updated only after the checks, which need the counts of the frame before.
            forehands = s->forehands();
            backhands = s->backhands();
            stepArounds = s->stepAroundForehands();
        }
        ASSERT_TRUE(eng::RunReport::done()) << "the match never finished";
        EXPECT_GT(s->pointsWon(Side::Player), 0);
        EXPECT_GT(s->pointsWon(Side::Opponent), 0);
        EXPECT_GT(forehands, 5);
        EXPECT_GT(backhands, 5);
        // Strokes near the split or without a finger down are skipped, so more than half must have
        // been checked for the result to mean anything.
        EXPECT_GT(checked, (forehands + backhands) / 2);
        EXPECT_EQ(eng::RunReport::numbers().at("statsForehandsPlayer"), forehands);
        EXPECT_EQ(eng::RunReport::numbers().at("statsBackhandsPlayer"), backhands);
        for (const auto& line : eng::Log::lines()) EXPECT_EQ(line.level, eng::LogLevel::Info) << line.text;
    }
}

TEST_F(Extras, TheSpinMarkTurnsWithTheBallsSpinAndTheTrailTakesItsTint) {
    switches(true, true, true);
    start(scenes::kStandardMatch, 1.0f, 1);
    engine->input().removeSource(bot.get());
    // A single ball from the real prefab, without a match around it. Gravity is turned off below
    // so that it does not fall during the frames measured.
    eng::GameObject* ball = eng::instantiate(scenes::makeBallPrefab(), {0, 1.6f, 0.3f}, eng::Quat::identity());
    step();
    auto* body = ball->getComponent<eng::Rigidbody>();
    body->setUseGravity(false);
    eng::GameObject* mark = ball->transform().find(extras::kSpinMarkObject) ? &ball->transform().find(extras::kSpinMarkObject)->gameObject() : nullptr;
    ASSERT_NE(mark, nullptr);
    // Read before any spin is set, as the colour to compare the tint with.
    const eng::Color plain = ball->getComponent<eng::TrailRenderer>()->colour();
    int framesChecked = 0;
    for (int i = 0; i < 20; ++i) {
        // Set again before each step, so that every frame starts from the same flight and spin
        // whatever the last step did to them.
        body->setVelocity({0, 0, 0.5f});
        body->setAngularVelocity({4, 0, 0});
        const eng::Quat before = mark->transform().rotation();
        step();
        const eng::Vec3 w = body->angularVelocity();
        // The rotation added in this frame alone: the new one with the old one undone.
        const eng::Quat turn = mark->transform().rotation() * eng::Quat::inverse(before);
        // The angle of a quaternion is twice the arc cosine of its w. The absolute value is taken
        // because q and -q are the same rotation, and the limit of 1 keeps rounding from giving
        // `acos` an input it has no answer for.
        const float degrees = 2.0f * std::acos(std::min(1.0f, std::fabs(turn.w))) * 57.29578f;
        // The mark turns by the spin times `kTurnGain`. At 4 radians a second and 1/60 second a
        // frame, the ball itself turns about 3.8 degrees, and the gain multiplies that.
        const float expected = SpinMark::kTurnGain * w.magnitude() * eng::Time::deltaTime() * 57.29578f;
        EXPECT_NEAR(degrees, expected, 0.05f * expected + 0.01f) << "frame " << i;
        // About the spin's own axis, x.
        EXPECT_GT(std::fabs(turn.x), 10 * (std::fabs(turn.y) + std::fabs(turn.z)));
        ++framesChecked;
    }
    EXPECT_EQ(framesChecked, 20);
    const eng::Color tinted = ball->getComponent<eng::TrailRenderer>()->colour();
    EXPECT_NE(tinted, plain);
    // Spin about +x moves the top of the ball towards +z, the way it is flying, which is top-spin;
    // its tint must be clearly more red than blue.
    EXPECT_GT(tinted.r, tinted.b + 0.2f) << "top-spin for a ball flying away with the top turning forward";
}

}  // namespace
