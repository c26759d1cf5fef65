// The opponent's serve launchers: the double-tap rule and its edge cases, the screen strips
// that never count, the ball-in-play rule, the serve flags and the serve's landing point.
#include <functional>
#include <string>
#include <vector>

#include "LauncherTestScene.h"
#include "game/practice/BallLaunchEmpty.h"
#include "game/practice/BallLaunchEmptyA.h"
#include "game/practice/BallLaunchEmptyB.h"
#include "game/practice/DoubleTap.h"
#include "game/practice/LaunchArc.h"

using eng::Vec2;
using eng::Vec3;

namespace {

// The tests drive three launcher types either through pointer input or by calling Readying
// directly, then count balls by tag or measure the flight of the newest one. The type is a
// template parameter of addLauncher, so the launchers start from the same position, prefab and
// references.
class OpponentServe : public launch_test::LauncherScene {
protected:
    /// The launcher on "BallLaunchEmpty", its reference at the same point, and its landing spot.
    template <class L>
    L* addLauncher(const char* ballTag = tags::kPingPongBall) {
        eng::GameObject* go = engine->scene().createGameObject(objects::kBallLaunchEmpty);
        go->transform().setPosition(kServer);
        auto* l = go->addComponent<L>();
        l->PingPongPrefab = ballPrefab(ballTag);
        l->BatAIpos = point("BatAIpos", kServer);
        // Readying moves this spot. The start value differs from the landing points expected
        // later, such as (0.29, 0.85, 1.164), so a launcher that left it alone would fail.
        l->LandingSpot = point("LandingSpot", {0, 0.9f, 1});
        return l;
    }
    /// Taps at `at`; before each, waits its gap in frames; a hold keeps the finger down longer.
    struct Tap {
        // Idle frames after the frame that handled the previous release, at 60 frames to the
        // second: 108 frames make the 1.8 s case and 132 the 2.2 s case.
        int gapFrames;
        int holdFrames = 0;
    };
    // Press and release get a frame each, so that a launcher sees them as separate steps. With a
    // gap of 10 frames, two short taps are 12 frames apart from press to press; holdFrames of the
    // first tap would add to that.
    void taps(const std::vector<Tap>& seq, Vec2 at) {
        for (const Tap& t : seq) {
            idle(t.gapFrames);
            engine->input().pointerDown(0, at);
            engine->frame();
            idle(t.holdFrames);
            engine->input().pointerUp(0, at);
            engine->frame();
        }
        idle(2);
    }
    static constexpr Vec3 kServer{0.2f, 1.25f, 1.75f};
};

// A serve uses up the two taps that made it, so three quick taps give one serve and four give two.
// A second tap that comes too late becomes the first tap of a new window: with gaps of 132 and 10
// frames the serve comes from taps two and three. In the held case the second press starts after 5
// frames but lasts 180, about 3 s, and the pair must still count.
TEST_F(OpponentServe, DoubleTapRuleAndItsEdgeCases) {
    struct Case {
        const char* what;
        std::vector<Tap> seq;
        int serves;
    } cases[] = {
        {"two quick taps", {{0}, {10}}, 1},
        {"three quick taps serve once", {{0}, {10}, {10}}, 1},
        {"four quick taps serve twice", {{0}, {10}, {10}, {10}}, 2},
        {"second tap 1.8 s later", {{0}, {108}}, 1},
        {"second tap 2.2 s later", {{0}, {132}}, 0},
        {"a late second tap opens a new window", {{0}, {132}, {10}}, 1},
        {"a held second press keeps the window open", {{0}, {5, 180}}, 1},
        {"a single tap", {{0}}, 0},
    };
    // Served balls carry the throw-in tag so they never block the next serve here.
    for (int kind = 0; kind < 2; ++kind) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind == 0 ? "BallLaunchEmpty: " : "BallLaunchEmptyA: ") + c.what);
            // The scene is built again for each case, so the count at the end holds just the balls
            // of this case.
            buildScene();
            if (kind == 0) addLauncher<BallLaunchEmpty>(tags::kPPBallThrowIn);
            else addLauncher<BallLaunchEmptyA>(tags::kPPBallThrowIn);
            idle(3);
            taps(c.seq, screenCentre());
            // 150 frames is longer than the 132 frame gap that is already too late for a second
            // tap, so a delayed or repeated serve would still show up in the count.
            idle(150);
            EXPECT_EQ(ballCount(tags::kPPBallThrowIn), c.serves);
        }
    }
}

// The same input gives different results by launcher type: BallLaunchEmpty expects no serve while
// a second finger rests on the screen, and BallLaunchEmptyA serves as usual.
TEST_F(OpponentServe, SingleFingerLauncherIgnoresTapsWhileAnotherFingerIsDown) {
    struct Case {
        bool screenStrips;
        int serves;
    } cases[] = {{false, 0}, {true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenStrips);
        buildScene();
        if (c.screenStrips) addLauncher<BallLaunchEmptyA>(tags::kPPBallThrowIn);
        else addLauncher<BallLaunchEmpty>(tags::kPPBallThrowIn);
        // Finger 7 stays down through both taps of finger 0. Its point lies outside the strips, so
        // the position is not what makes BallLaunchEmpty ignore the taps.
        engine->input().pointerDown(7, {900, 500});
        engine->frame();
        tap(screenCentre());
        idle(5);
        tap(screenCentre());
        idle(3);
        engine->input().pointerUp(7, {900, 500});
        idle(3);
        EXPECT_EQ(ballCount(tags::kPPBallThrowIn), c.serves);
    }
}

// The cases sit on both sides of each limit. With w = 1280 the left strip ends at 166.4, and a tap
// exactly on that edge counts while one at 165.4 does not. In the bottom-left area both x and y
// must be low: 0.33w with 0.3h is refused, but 0.34w or 0.31h gets out of it. The bottom-right
// corner works alike, from 0.9w and up to 0.1h. y grows upwards.
TEST_F(OpponentServe, CornerAndEdgeStripsNeverCount) {
    const float w = 1280, h = 720, edge = 0.13f * w;
    struct Case {
        float x, y;
        bool counts;
    } cases[] = {
        {0.5f * w, 0.5f * h, true},     {edge - 1, 0.5f * h, false},     {edge, 0.5f * h, true},
        {0.2f * w, 0.2f * h, false},    {0.33f * w, 0.3f * h, false},    {0.34f * w, 0.2f * h, true},
        {0.2f * w, 0.31f * h, true},    {0.95f * w, 0.05f * h, false},   {0.9f * w, 0.1f * h, false},
        {0.95f * w, 0.11f * h, true},   {0.89f * w, 0.05f * h, true},    {edge - 1, 0.9f * h, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(DoubleTap::counts(c.x, c.y, edge, w, h), c.counts);
    }
    // And through the launchers: a double tap in the bottom-left area or the left strip does
    // nothing; the same taps in the middle serve.
    struct Where {
        Vec2 at;
        int serves;
    } wheres[] = {{{100, 600}, 0}, {{200, 150}, 0}, {{1250, 30}, 0}, {{640, 360}, 1}};
    for (int kind = 0; kind < 2; ++kind) {
        for (const auto& where : wheres) {
            SCOPED_TRACE(testing::Message() << kind << ": " << where.at.x << ", " << where.at.y);
            buildScene();
            if (kind == 0) {
                auto* l = addLauncher<BallLaunchEmptyA>(tags::kPPBallThrowIn);
                // leftEdge is read before the test runs a frame, so it has to be filled while the
                // component is being added.
                EXPECT_FLOAT_EQ(l->leftEdge, 0.13f * static_cast<float>(eng::Screen::width()));
            } else {
                addLauncher<BallLaunchEmptyB>(tags::kPPBallThrowIn);
            }
            taps({{0}, {8}}, where.at);
            EXPECT_EQ(ballCount(tags::kPPBallThrowIn), where.serves);
        }
    }
}

TEST_F(OpponentServe, BallInPlayBlocksTheServeUnlessSGoesDownThatFrame) {
    struct Case {
        int kind;  // 0 BallLaunchEmpty, 1 A, 2 B
        // Served balls carry kPPBallThrowIn instead, so the blocking ball is not part of the
        // count. The passthrough tag blocks BallLaunchEmptyB but not BallLaunchEmptyA.
        const char* blockerTag;
        bool pressS;
        int newBalls;
    } cases[] = {
        {0, tags::kPingPongBall, false, 0}, {0, tags::kPingPongBall, true, 1},
        {1, tags::kPingPongBall, false, 0}, {1, tags::kPingPongBallPassthrough, false, 1},
        {2, tags::kPingPongBall, false, 0}, {2, tags::kPingPongBallPassthrough, false, 0},
        {2, tags::kPingPongBallPassthrough, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.blockerTag << " S " << c.pressS);
        buildScene();
        if (c.kind == 0) addLauncher<BallLaunchEmpty>(tags::kPPBallThrowIn);
        else if (c.kind == 1) addLauncher<BallLaunchEmptyA>(tags::kPPBallThrowIn);
        else addLauncher<BallLaunchEmptyB>(tags::kPPBallThrowIn);
        tagged("InPlay", c.blockerTag, {0, 1, -1});
        tap(screenCentre());
        idle(5);
        engine->input().pointerDown(0, screenCentre());
        engine->frame();
        engine->input().pointerUp(0, screenCentre());
        // The key goes down after the release but before the frame, so the launcher meets the end
        // of the second tap and the new key press in the same frame.
        if (c.pressS) engine->input().keyDown(eng::Key::S);
        engine->frame();  // the second tap ends in this frame
        engine->input().keyUp(eng::Key::S);
        idle(3);
        EXPECT_EQ(ballCount(tags::kPPBallThrowIn), c.newBalls);
    }
    // S pressed in another frame than the one completing the double tap does not help.
    buildScene();
    addLauncher<BallLaunchEmpty>(tags::kPPBallThrowIn);
    tagged("InPlay", tags::kPingPongBall, {0, 1, -1});
    // S is pressed for the first tap and released before the second, so the frame that completes
    // the pair has no key press.
    engine->input().keyDown(eng::Key::S);
    tap(screenCentre());
    engine->input().keyUp(eng::Key::S);
    idle(5);
    tap(screenCentre());
    idle(3);
    EXPECT_EQ(ballCount(tags::kPPBallThrowIn), 0);
}

TEST_F(OpponentServe, ReadyingSetsTheFlagsAndServesOntoTheOpponentsHalf) {
    struct Case {
        int kind;
        Vec3 landing;
        bool trig, trigB;
        // True where the return plane is switched off in a way that planeProbe counts.
        // BallLaunchEmptyA also leaves the plane off, but the probe must then stay at 0.
        bool byMessage;
    } cases[] = {
        {0, {0.29f, 0.85f, 1.164f}, true, false, true},
        {1, {0.29f, 0.85f, 1.164f}, true, false, false},
        {2, {0.5f, 0.89f, 0.67f}, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        buildScene();
        OpponentServeLauncherBase* l = nullptr;
        std::function<void()> readying;
        if (c.kind == 0) {
            auto* x = addLauncher<BallLaunchEmpty>();
            l = x;
            // The pointer is captured by value, since x goes out of scope before readying is
            // called.
            readying = [x] { x->Readying(); };
        } else if (c.kind == 1) {
            auto* x = addLauncher<BallLaunchEmptyA>();
            l = x;
            readying = [x] { x->Readying(); };
        } else {
            auto* x = addLauncher<BallLaunchEmptyB>();
            l = x;
            readying = [x] { x->Readying(); };
        }
        // The flags start at the opposite of the expected result, so the checks below pass only if
        // Readying writes them. The leg flags start true for the same reason.
        cubeAI->isAllowedToTrigger = cubeMe->isAllowedToTrigger = !c.trig;
        cubeAI->isAllowedToTriggerB = cubeMe->isAllowedToTriggerB = !c.trigB;
        cubeAIServ->isAllowedToTriggerIServA = cubeMeServ->isAllowedToTriggerIServA = true;
        cubeAIServ->isAllowedToTriggerIServB = cubeMeServ->isAllowedToTriggerIServB = true;
        engine->frame();
        readying();
        EXPECT_TRUE(launch_test::near(l->LandingSpot->transform().position(), c.landing));
        EXPECT_EQ(cubeAI->isAllowedToTrigger, c.trig);
        EXPECT_EQ(cubeMe->isAllowedToTrigger, c.trig);
        EXPECT_EQ(cubeAI->isAllowedToTriggerB, c.trigB);
        EXPECT_EQ(cubeMe->isAllowedToTriggerB, c.trigB);
        // A serve starts from clean legs: the placements of an untouched player's serve are
        // off, or the opponent's ball would be relaunched along the player's leg.
        auto expectClean = [](const auto& cube) {
            EXPECT_FALSE(cube.isAllowedToTriggerIServA);
            EXPECT_FALSE(cube.isAllowedToTriggerIServB);
            EXPECT_FALSE(cube.isAllowedToTriggerIServC);
        };
        expectClean(*cubeAIServ);
        expectClean(*cubeMeServ);
        EXPECT_FALSE(planeBox->enabled()) << "return plane off";
        EXPECT_EQ(planeProbe->offCount, c.byMessage ? 1 : 0);
        eng::GameObject* ball = newestBall();
        ASSERT_NE(ball, nullptr);
        EXPECT_TRUE(LaunchArc::bodyOf(*ball)->useGravity());
        const Vec3 v = LaunchArc::bodyOf(*ball)->velocity();
        EXPECT_NEAR(v.y, 0.0f, 1e-6f) << "flat: no upward part";
        // The ball has no upward speed, so its flight time over the ground is horizontal distance
        // divided by horizontal speed. That time feeds stepDrift, which is added to the landing
        // height before the comparison.
        const float t = std::hypot(c.landing.x - kServer.x, c.landing.z - kServer.z) / std::hypot(v.x, v.z);
        EXPECT_NEAR(heightWhenOver(fly(*ball, 40), kServer, c.landing), c.landing.y + stepDrift(t), 0.006f);
        EXPECT_GT(c.landing.z, 0.0f);
    }
}

TEST_F(OpponentServe, SpeedIsMeasuredFromBatAIposAndAnUnreachableSpotIsSkipped) {
    auto* l = addLauncher<BallLaunchEmpty>();
    l->BatAIpos->transform().setPosition({0.0f, 1.5f, 2.0f});
    l->Readying();
    eng::GameObject* ball = newestBall();
    ASSERT_NE(ball, nullptr);
    const Vec3 q{0.0f, 1.5f, 2.0f}, spot{0.29f, 0.85f, 1.164f};
    // A flat throw falls 4.9 t² in t seconds, so the drop fixes the time and the distance then
    // fixes the speed. Here the drop is 1.5 - 0.85 = 0.65, which takes about 0.364 s; the distance
    // is about 0.885, giving a speed near 2.43.
    const float expected = std::hypot(spot.x - q.x, spot.z - q.z) / std::sqrt((q.y - spot.y) / 4.9f);
    const Vec3 v = LaunchArc::bodyOf(*ball)->velocity();
    EXPECT_NEAR(v.magnitude(), expected, 1e-4f);
    // Direction from the launcher itself towards the spot.
    EXPECT_NEAR(v.x / v.z, (spot.x - kServer.x) / (spot.z - kServer.z), 1e-4f);
    engine->scene().destroy(ball);
    engine->frame();

    l->BatAIpos->transform().setPosition({0.0f, 0.6f, 2.0f});  // below the spot: no flat throw lands there
    // Clearing the log ties the skip message to the second Readying. With BatAIpos at 0.6 and the
    // spot at 0.85 the drop is negative, so no flight time exists and no ball may appear.
    eng::Log::clear();
    l->Readying();
    EXPECT_EQ(ballCount(), 0);
    EXPECT_TRUE(eng::Log::contains(LaunchArc::kSkipLog));
}

}  // namespace
