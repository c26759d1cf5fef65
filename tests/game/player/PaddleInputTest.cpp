// The finger-driven paddle: swipe direction and speed, accept rules per control mode, following
// the finger onto the maneuver plane, forehand/backhand orientation, the sampling phases, and
// the older inputs.
#include <cmath>

#include "engine/core/Engine.h"
#include "game/player/InputControls.h"
#include "game/player/InputControls4Stadium.h"
#include "tests/game/player/PaddleTestScene.h"

namespace {

using paddle_test::PaddleScene;

enum class Flag { R45, R30, Up, L30, L45, Down, Others, None };

const char* flagName(Flag f) {
    static const char* names[] = {"45 right", "30 right", "up", "30 left", "45 left", "down", "others", "none"};
    return names[static_cast<int>(f)];
}

/// The one direction flag set, or None; Others when several are set would be a fault.
template <class Input>
Flag directionOf(const Input& in) {
    int n = 0;
    Flag f = Flag::None;
    auto take = [&](bool set, Flag g) { if (set) { ++n; f = g; } };
    take(in.swipeFortyFiveUpRight, Flag::R45);
    take(in.swipeThirtyUpRight, Flag::R30);
    take(in.swipeUp, Flag::Up);
    take(in.swipeThirtyUpLeft, Flag::L30);
    take(in.swipeFortyFiveUpLeft, Flag::L45);
    take(in.swipeDown, Flag::Down);
    if constexpr (requires { in.swipeOthers; }) take(in.swipeOthers, Flag::Others);
    EXPECT_LE(n, 1) << "more than one direction flag";
    return f;
}

eng::Vec2 atAngle(double degrees, double length = 100.0) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    // Exact zeros on the axes, so 180° is flat and not a hair above the horizontal.
    auto snap = [](double v) { return std::fabs(v) < 1e-9 ? 0.0f : static_cast<float>(v); };
    return {snap(length * std::cos(r)), snap(length * std::sin(r))};
}

struct AngleCase {
    double degrees;  // counter-clockwise from +x (right); 90 is straight up
    Flag current;    // InputControls4StadiumV
    Flag older;      // InputControls4Stadium and InputControls
};
// Angles on both sides of every row bound, the 15°/20° asymmetry at the bottom of the 45° rows.
const AngleCase kAngles[] = {
    {0, Flag::Others, Flag::None},      {10, Flag::Others, Flag::R45},    {14.9, Flag::Others, Flag::R45},
    {15, Flag::R45, Flag::R45},         {45, Flag::R45, Flag::R45},       {52.5, Flag::R45, Flag::R45},
    {53, Flag::R30, Flag::R30},         {75, Flag::R30, Flag::R30},       {76, Flag::Up, Flag::Up},
    {90, Flag::Up, Flag::Up},           {104, Flag::Up, Flag::Up},        {106, Flag::L30, Flag::L30},
    {127, Flag::L30, Flag::L30},        {127.5, Flag::L45, Flag::L45},    {160, Flag::L45, Flag::L45},
    {165, Flag::Others, Flag::L45},     {161, Flag::Others, Flag::L45},   {180, Flag::Others, Flag::None},
    {200, Flag::Others, Flag::None},    {254, Flag::Others, Flag::None},  {260, Flag::Down, Flag::Down},
    {270, Flag::Down, Flag::Down},      {284, Flag::Down, Flag::Down},    {286, Flag::Others, Flag::None},
    {340, Flag::Others, Flag::None},
};

TEST(SwipeDirectionTable, EveryRowBoundOnBothSidesForEachInput) {
    for (const auto& c : kAngles) {
        SCOPED_TRACE(c.degrees);
        InputControls4StadiumV current;
        current.swipeDelta = atAngle(c.degrees);
        current.calculateTouchDirection();
        EXPECT_EQ(directionOf(current), c.current) << flagName(directionOf(current)) << " vs " << flagName(c.current);

        InputControls4Stadium older;
        older.swipeDelta = atAngle(c.degrees);
        older.calculateTouchDirection();
        EXPECT_EQ(directionOf(older), c.older) << flagName(directionOf(older)) << " vs " << flagName(c.older);
        InputControls oldest;
        oldest.swipeDelta = atAngle(c.degrees);
        oldest.calculateTouchDirection();
        EXPECT_EQ(directionOf(oldest), c.older);
    }
    InputControls4StadiumV zero;
    zero.calculateTouchDirection();
    EXPECT_EQ(directionOf(zero), Flag::Others) << "a zero delta has no angle";
    InputControls4Stadium zeroOld;
    zeroOld.calculateTouchDirection();
    EXPECT_EQ(directionOf(zeroOld), Flag::None);
}

class PaddleInput : public PaddleScene {
protected:
    void setMode(int mode) {
        input->_autoControls = mode == 1;
        input->_semiMannualControls = mode == 2;
        input->_fullMannualControls = mode == 3;
    }
    /// The fraction of the screen diagonal squared per second for a swipe of `pixels` over one frame.
    static float speedOf(float pixels) {
        const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
        return pixels * pixels / (w * w + h * h) * 60.0f;
    }
};

TEST_F(PaddleInput, SwipeSpeedAgainstTheScreenDiagonalPerSecond) {
    // 0.005 of the squared diagonal per second at 60 frames/s is a swipe of about 13.4 px.
    const struct {
        eng::Vec2 delta;
        bool fast;
    } cases[] = {{{0, 0}, false}, {{13, 0}, false}, {{0, -13.4f}, false}, {{14, 0}, true}, {{-10, 10}, true}, {{300, 200}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta.x << "," << c.delta.y);
        ASSERT_EQ(speedOf(c.delta.magnitude()) > InputControls4StadiumV::kFastSwipe, c.fast) << "case table itself";
        input->clearSwipeFlags();
        input->swipeDelta = c.delta;
        input->calculateSwipeSpeed();
        EXPECT_EQ(input->swipeFast, c.fast);
        EXPECT_EQ(input->swipeSlow, !c.fast);
    }
    // A paused frame has no duration: the swipe is slow, not an infinite speed.
    eng::Time::setTimeScale(0);
    frame();
    input->clearSwipeFlags();
    input->swipeDelta = {300, 200};
    input->calculateSwipeSpeed();
    EXPECT_TRUE(input->swipeSlow);
    EXPECT_FALSE(input->swipeFast);
}

TEST_F(PaddleInput, AcceptRulesByControlMode) {
    const struct {
        float fx, fy;
        bool automatic, manual;  // manual covers semi-automatic too
    } points[] = {
        {0.2f, 0.2f, true, false},   // the manual modes' button block
        {0.22f, 0.29f, true, false}, // its inner corner
        {0.24f, 0.2f, true, true},   // right of the block
        {0.2f, 0.31f, true, true},   // above it
        {0.12f, 0.5f, false, false}, // the swipe-bar strip
        {0.95f, 0.05f, false, false},// bottom-right corner
        {0.95f, 0.15f, true, true},  // above that corner
        {0.5f, 0.05f, true, true},   // bottom strip left of the corner
        {0.6f, 0.6f, true, true},
    };
    for (int mode = 0; mode <= 3; ++mode) {
        for (const auto& p : points) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " at " << p.fx << "," << p.fy);
            holder->transform().setPosition(kStart);
            setMode(mode);
            const eng::Vec2 at = screen(p.fx, p.fy);
            down(at);
            frame();
            const bool expected = mode == 0 ? false : mode == 1 ? p.automatic : p.manual;
            const eng::Vec3 pos = holder->transform().position();
            if (expected) {
                const eng::Vec3 hit = onRallyPlane(at);
                EXPECT_NEAR(pos.x, hit.x, 1e-3f);
                EXPECT_NEAR(pos.y, hit.y, 1e-3f);
                EXPECT_NEAR(pos.z, hit.z, 1e-3f);
            } else {
                EXPECT_EQ(pos, kStart) << "the paddle moved";
            }
            up(at);
            frames(2);
        }
    }
}

TEST_F(PaddleInput, PaddleFollowsTheFingerOntoThePlaneAndTurnsBySide) {
    setMode(1);
    eng::Vec2 at = screen(0.3f, 0.5f);
    down(at);
    frame();
    const eng::Vec3 view = cameraObject->transform().forward();
    for (int i = 0; i < 12; ++i) {
        at = at + eng::Vec2{60.0f, -6.0f};
        move(at);
        frame();
        SCOPED_TRACE(testing::Message() << "x " << at.x);
        const eng::Vec3 pos = holder->transform().position();
        EXPECT_NEAR(pos.y, ManeuverPlane::kRallyPose.position.y, 1e-3f);
        const eng::Vec3 back = camera->worldToScreenPoint(pos);
        EXPECT_NEAR(back.x, at.x, 0.5f);
        EXPECT_NEAR(back.y, at.y, 0.5f);
        const eng::Transform& t = holder->transform();
        EXPECT_GT(eng::Vec3::dot(t.forward(), view), 0.999f);
        const bool forehand = at.x > 0.55f * static_cast<float>(eng::Screen::width());
        EXPECT_EQ(t.up().y > 0, forehand) << "forehand keeps the paddle upright, backhand turns it over";
        EXPECT_GT(std::fabs(t.up().y), 0.5f);
    }
}

TEST_F(PaddleInput, SamplingMeasuresEverySecondFrameAndClearsTheFlags) {
    setMode(1);
    eng::Vec2 at = screen(0.6f, 0.5f);
    down(at);
    frame();
    EXPECT_EQ(input->swipeDelta, eng::Vec2(0, 0));
    EXPECT_EQ(directionOf(*input), Flag::Others) << "began clears, then the zero delta classifies";

    // Start of a sample: the start point is stored, the old delta (and its flags) stays.
    at = at + eng::Vec2{20, 20};
    move(at);
    frame();
    EXPECT_EQ(input->frameCount, 2);
    EXPECT_EQ(input->touchStartPos, at);
    // End of the sample: a fast 45° swipe to the right.
    at = at + eng::Vec2{20, 20};
    move(at);
    frame();
    EXPECT_EQ(input->frameCount, 1);
    EXPECT_EQ(input->touchMovedPos, at);
    EXPECT_EQ(input->swipeDelta, eng::Vec2(20, 20));
    EXPECT_EQ(directionOf(*input), Flag::R45);
    EXPECT_TRUE(input->swipeFast);
    // The next start frame keeps the sticky flags.
    at = at + eng::Vec2{0, -40};
    move(at);
    frame();
    EXPECT_EQ(directionOf(*input), Flag::R45);
    // A finger held still: on the sampling frame the delta is zero, slow and "others".
    frame();
    EXPECT_EQ(input->swipeDelta, eng::Vec2(0, 0));
    EXPECT_EQ(directionOf(*input), Flag::Others);
    EXPECT_TRUE(input->swipeSlow);
    EXPECT_FALSE(input->swipeFast);
    // Lifting clears the flags again (the zero delta then reads as a slow "others").
    input->swipeUp = true;
    up(at);
    frame();
    EXPECT_FALSE(input->swipeUp);
    EXPECT_EQ(input->swipeDelta, eng::Vec2(0, 0));
}

TEST_F(PaddleInput, OlderInputsFollowTouchZeroTurnTowardsTheirSideAndKeepTheirFlags) {
    input->setEnabled(false);
    auto* stadium = holder->addComponent<InputControls4Stadium>();
    stadium->layer = input->layer;
    // Touch 0 drives; a second finger is ignored.
    const eng::Vec2 at = screen(0.4f, 0.5f);
    down(at, 0);
    down(screen(0.8f, 0.5f), 1);
    frame();
    const eng::Vec3 hit = onRallyPlane(at);
    EXPECT_NEAR(holder->transform().position().x, hit.x, 1e-3f);
    EXPECT_NEAR(holder->transform().position().z, hit.z, 1e-3f);
    // A flat 10° swipe right counts as 45° here, and stays set after a swipe down.
    move(at + atAngle(10, 40), 0);
    frame();
    EXPECT_TRUE(stadium->swipeFortyFiveUpRight);
    move(at + atAngle(10, 40) + eng::Vec2{0, -200}, 0);
    frame();
    EXPECT_TRUE(stadium->swipeFortyFiveUpRight);
    EXPECT_TRUE(stadium->swipeDown);

    // Orientation by the holder's x: the split is at 0 for one input and -0.75 for the other.
    up(at, 0);
    up(at, 1);
    frames(2);
    stadium->setEnabled(false);
    auto* oldest = holder->addComponent<InputControls>();
    struct Case {
        eng::Behaviour* which;
        float x;
        eng::Vec3 euler;
    } cases[] = {
        {stadium, 0.3f, InputControls4StadiumTraits::kForehandEuler},
        {stadium, -0.3f, InputControls4StadiumTraits::kBackhandEuler},
        {oldest, -0.3f, InputControlsTraits::kForehandEuler},
        {oldest, -0.8f, InputControlsTraits::kBackhandEuler},
    };
    for (const auto& c : cases) {
        stadium->setEnabled(c.which == stadium);
        oldest->setEnabled(c.which == oldest);
        holder->transform().setPosition({c.x, 1.156f, -2.4f});
        holder->transform().setRotation(eng::Quat::identity());
        frames(6);
        EXPECT_LT(eng::Quat::angle(holder->transform().rotation(), eng::Quat::euler(c.euler)), 0.5f) << c.x;
    }
}

TEST_F(PaddleInput, SeveralTouchesAreTakenInTurnAndTheLastOneStays) {
    setMode(1);
    const eng::Vec2 first = screen(0.3f, 0.5f), second = screen(0.7f, 0.4f);
    down(first, 0);
    down(second, 1);
    frame();
    const eng::Vec3 hit = onRallyPlane(second);
    EXPECT_NEAR(holder->transform().position().x, hit.x, 1e-3f);
    EXPECT_NEAR(holder->transform().position().z, hit.z, 1e-3f);
    EXPECT_GT(holder->transform().up().y, 0) << "the forehand touch was the last";
}

}  // namespace
