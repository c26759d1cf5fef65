// The two rally families: the opponent's return tables and angle rule (PingPong_Behaviour_T)
// and the player's return aims by swipe, paddle band and lesson group with the swipe-speed
// angle rule (PingPong_Behaviour_TSM), in small fixture scenes with a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <set>
#include <utility>
#include <vector>

#include "ShotTestScene.h"
#include "game/core/PingPong_Behaviour_T.h"
#include "game/core/PingPong_Behaviour_TSM.h"

using eng::Vec2;
using eng::Vec3;

namespace {

// ---- opponent's return (PingPong_Behaviour_T) ----

struct ReturnAngleCase {
    // Inputs of the angle rule, each copied to the plane field it is named after, except topSpin,
    // which is passed as an argument. `angle` is the expected launch angle in degrees.
    const char* what;
    bool low, mid, fh, bh, vorn, topSpin;
    float angle;
};

// The rows fix the precedence low, mid-height, forehand, backhand, then the default of 14. The row
// "forehand before backhand" sets FH, BH and Vorn without topspin: it expects 5, where a
// backhand-first order would give 8. Likewise low plus mid-height gives 30 and not 20.
TEST(OpponentReturnAngle, FirstMatchingRuleWins) {
    const ReturnAngleCase cases[] = {
        {"low ball", true, false, false, false, false, false, 30},
        {"low and mid-height: low wins", true, true, true, false, false, true, 30},
        {"mid-height ball", false, true, false, true, false, false, 20},
        {"forehand with topspin", false, false, true, false, false, true, 12},
        {"forehand without topspin", false, false, true, false, false, false, 5},
        {"forehand before backhand", false, false, true, true, true, false, 5},
        {"backhand with topspin", false, false, false, true, false, true, 12},
        {"backhand without topspin", false, false, false, true, false, false, 6},
        {"Vorn's backhand without topspin", false, false, false, true, true, false, 8},
        {"no placement choice", false, false, false, false, false, true, 14},
    };
    for (const auto& c : cases) {
        // A new plane for each row, so flags set by the previous row cannot leak into this one.
        PlaneAI_Trigger_III plane;
        plane.incomingBallLow = c.low;
        plane.incomingBallMidheight = c.mid;
        plane.FH = c.fh;
        plane.BH = c.bh;
        plane.Vorn = c.vorn;
        // Exact comparison is fine because the angles are plain constants and not computed values.
        // The rule is static, so neither a ball nor a scene is needed.
        EXPECT_EQ(PingPong_Behaviour_T::returnAngleFor(plane, c.topSpin), c.angle) << c.what;
    }
}

// With no placement flag set the angle is normally 14, and for these two opponents about one
// return in six is lobbed at 20 instead.
TEST(OpponentReturnAngle, LustroAndBriskoLobOneReturnInSix) {
    eng::Engine engine;
    for (int legend = 0; legend < 2; ++legend) {
        // A fixed seed for each opponent makes the draws, and so the result, the same on every
        // run.
        eng::Random::initState(777 + legend);
        PlaneAI_Trigger_III plane;
        (legend == 0 ? plane.Lustro : plane.Brisko) = true;
        // About 1000 lobs are expected out of 6000. The tolerance of 0.02 accepts roughly 880 to
        // 1120, about four standard errors on either side.
        constexpr int kDraws = 6000;
        int lobs = 0;
        for (int i = 0; i < kDraws; ++i) {
            const float a = PingPong_Behaviour_T::returnAngleFor(plane, false);
            // Stops at the first angle that is neither the default nor the lob, since the share
            // computed below assumes there are just these two outcomes.
            ASSERT_TRUE(a == 14.0f || a == 20.0f) << a;
            lobs += a == 20.0f;
        }
        EXPECT_NEAR(lobs / double(kDraws), 1.0 / 6.0, 0.02) << (legend == 0 ? "Lustro" : "Brisko");
    }
}

class OpponentReturn : public shots_test::ShotScene {
protected:
    // Adds the component on the first call and returns the same one afterwards. `t` is null until
    // then, so a test must call shot() before it uses `t` directly.
    PingPong_Behaviour_T* shot() {
        if (!t) t = ball->addComponent<PingPong_Behaviour_T>();
        return t;
    }
    PingPong_Behaviour_T* t = nullptr;
};

// Draws repeatedly from each target table and checks three things: the point belongs to the table,
// the right readers are told of it, and in the end each point has come up. The camera is told for
// all four tables, the follower's paddle just for the first two.
TEST_F(OpponentReturn, EachTableDrawsOnlyItsPointsAndTellsTheRightReaders) {
    // The two heights used by the target points. L appears just in the entries at x = -0.6 of the
    // default and varied tables.
    constexpr float Y = 0.926f, L = 0.791f;
    const std::vector<Vec3> deflt = {{0.6f, Y, -1.2f},  {0.3f, Y, -1.3f},   {0, Y, -1.2f}, {-0.2f, Y, -1.3f},
                                     {0.511f, Y, -1.0f}, {-0.55f, Y, -1.0f}, {-0.6f, L, -0.95f}};
    // The varied table is the seven default points plus seven shorter ones, with z between -0.79
    // and -0.85 where the default ones lie between -0.95 and -1.3. That makes 14 points.
    std::vector<Vec3> varies = deflt;
    for (Vec3 p : {Vec3{0.6f, Y, -0.8f}, Vec3{0.3f, Y, -0.8f}, Vec3{0, Y, -0.8f}, Vec3{-0.2f, Y, -0.82f},
                   Vec3{0.511f, Y, -0.81f}, Vec3{-0.55f, Y, -0.79f}, Vec3{-0.6f, L, -0.85f}})
        varies.push_back(p);
    // The forehand points all have positive x, and the backhand table below is the same list with
    // x negated.
    const std::vector<Vec3> fh = {{0.6f, Y, -1.2f}, {0.4f, Y, -1.3f}, {0.5f, Y, -1.1f}, {0.5f, Y, -1.0f}};
    const std::vector<Vec3> bh = {{-0.6f, Y, -1.2f}, {-0.4f, Y, -1.3f}, {-0.5f, Y, -1.1f}, {-0.5f, Y, -1.0f}};
    const struct {
        const char* op;
        void (PingPong_Behaviour_T::*fn)();
        const std::vector<Vec3>* points;
        // Whether the draw is also written to follower->AnticipatedPosMS.
        bool tellsPaddle;
    } tables[] = {
        {"AcquireTargetMS", &PingPong_Behaviour_T::AcquireTargetMS, &deflt, true},
        {"AcquireTargetMS_Varies", &PingPong_Behaviour_T::AcquireTargetMS_Varies, &varies, true},
        {"AcquireTargetMS_FH", &PingPong_Behaviour_T::AcquireTargetMS_FH, &fh, false},
        {"AcquireTargetMS_BH", &PingPong_Behaviour_T::AcquireTargetMS_BH, &bh, false},
    };
    for (const auto& table : tables) {
        // A point that is in none of the tables, so a follower that still holds it was not written
        // to.
        const Vec3 sentinel{9, 9, 9};
        // Set again for each table, because the first two overwrite it and the forehand and
        // backhand rows expect to find it untouched.
        follower->AnticipatedPosMS = sentinel;
        std::set<size_t> seen;
        // If the 14 varied points are equally likely, the chance that a given one is missed in 400
        // draws is (13/14)^400, about 1 in 10^13. A point absent from `seen` therefore means that
        // it cannot be drawn.
        for (int i = 0; i < 400; ++i) {
            (shot()->*table.fn)();
            const Vec3 p = targetMS->transform().position();
            auto it = std::find(table.points->begin(), table.points->end(), p);
            ASSERT_NE(it, table.points->end()) << table.op << " drew a point outside its table";
            // Stores the index within the table, so repeated draws of one point count once and the
            // set's size can be compared with the table's.
            seen.insert(static_cast<size_t>(it - table.points->begin()));
            EXPECT_EQ(autoCam->_AnticipatedMSPos, p) << table.op;
            EXPECT_EQ(follower->AnticipatedPosMS, table.tellsPaddle ? p : sentinel) << table.op;
        }
        EXPECT_EQ(seen.size(), table.points->size()) << table.op << " never drew some of its points";
    }
}

TEST_F(OpponentReturn, LaunchSetsTheAngleFromThePlaneAndFliesThroughTheAim) {
    ball->transform().setPosition({0.1f, 1.15f, 1.55f});
    // Of the placement flags just mid-height is set here, which the angle table above maps to 20
    // degrees.
    plane->incomingBallMidheight = true;
    // An angle that no rule returns, so finding 20 afterwards shows that the launch replaced it.
    shot()->LaunchAngle = 3.0f;
    // The aim has to come before the launch, because the launch flies to wherever targetMS stands
    // at that moment.
    shot()->AcquireTargetMS();
    shot()->LaunchToMS();
    EXPECT_EQ(t->LaunchAngle, 20.0f);
    // The launch also copies the plane's ball-height flags into the component's own S2 fields.
    EXPECT_TRUE(t->incomingBallMidheightS2);
    EXPECT_FALSE(t->incomingBallLowS2);
    EXPECT_TRUE(body->useGravity()) << "the launch switches gravity on";
    // Checks the velocity itself as well as the stored LaunchAngle, so an angle that is set but
    // not used for the launch would fail here.
    EXPECT_NEAR(shots_test::elevationDegrees(body->velocity()), 20.0f, 1e-3f);
    expectFlightThrough(targetMS->transform().position(), gravityY());
}

// ---- player's return (PingPong_Behaviour_TSM) ----

enum Swipe : unsigned {
    // One bit per input flag, so a row can combine a speed with one or more directions, such as
    // kFast | k45R | k45L.
    kFast = 1u << 0,
    kSlow = 1u << 1,
    kOthers = 1u << 2,
    k45R = 1u << 3,
    k30R = 1u << 4,
    kUp = 1u << 5,
    k30L = 1u << 6,
    k45L = 1u << 7,
};
// Paddle bands for setBand(). None leaves the flags of that axis false, which is how a row asks
// for the base aim without a band override.
enum class Depth { None, Front, Medium };
enum class Side { None, Left, Mid, Right };

// Writes all eight flags, including the false ones, so nothing is left over from an earlier swipe.
// Aims and launches clear flags, so the tests call this again before each new aim.
void setSwipe(InputControls4StadiumV& in, unsigned s) {
    in.swipeFast = s & kFast;
    in.swipeSlow = s & kSlow;
    in.swipeOthers = s & kOthers;
    in.swipeFortyFiveUpRight = s & k45R;
    in.swipeThirtyUpRight = s & k30R;
    in.swipeUp = s & kUp;
    in.swipeThirtyUpLeft = s & k30L;
    in.swipeFortyFiveUpLeft = s & k45L;
}

// Sets at most one depth flag and one side flag and clears the rest, so the bands stay exclusive.
void setBand(BatMeLocation& loc, Depth d, Side s) {
    loc.batMeAtFront = d == Depth::Front;
    loc.batMeAtMed = d == Depth::Medium;
    loc.batMeAtLeft = s == Side::Left;
    loc.batMeAtMid = s == Side::Mid;
    loc.batMeAtRight = s == Side::Right;
}

/// What the opponent paddle's anticipated point holds after the aim.
enum class Anticipated {
    Final,      ///< the final aim
    Untouched,  ///< what it held before
    Earlier,    ///< an earlier block's aim (the target-plane rule of a band does not anticipate)
};

/// Expected aim: x and z within ranges, one of listed (x, z) points, or not moved.
struct Expect {
    // Selects which of the fields below are read: Range uses the four bounds, OneOf uses `points`,
    // and Unchanged uses neither.
    enum Kind { Range, OneOf, Unchanged } kind;
    float xa = 0, xb = 0, za = 0, zb = 0;
    // Vec2's y holds the z of the aim. The height is not listed because the test expects 0.9
    // whenever the target moves.
    std::vector<Vec2> points = {};
    Anticipated anticipated = Anticipated::Final;
};
// Bounds are inclusive, and equal bounds mean a fixed value: range(-0.02f, -0.02f, 1.16f, 1.16f)
// accepts a single point.
Expect range(float xa, float xb, float za, float zb, Anticipated a = Anticipated::Final) {
    return {Expect::Range, xa, xb, za, zb, {}, a};
}
// The target-plane rule of a band: z is fixed at 1.16 and x is drawn from the given range. The
// follower keeps the point of an aim made before this rule ran, hence Earlier.
Expect bandRule(float xa, float xb) { return range(xa, xb, 1.16f, 1.16f, Anticipated::Earlier); }
Expect oneOf(std::vector<Vec2> pts) { return {Expect::OneOf, 0, 0, 0, 0, std::move(pts)}; }
// The caller must say what the follower holds, because a target can stay put in two ways. Final
// means that an aim ran but kept the start position, which was then passed on; Untouched means
// that no aim ran.
Expect unchanged(Anticipated a) { return {Expect::Unchanged, 0, 0, 0, 0, {}, a}; }

struct AimCase {
    const char* what;
    const char* scene;
    bool practice;
    // The x given to load() for the target plane. Its sign picks the side in the target-plane
    // rows: 0.2 aims at 0.35 to 0.41, -0.2 at -0.41 to -0.35, and 0 leaves the target where it
    // was.
    float planeX;
    unsigned swipe;
    Depth depth;
    Side side;
    Expect expect;
};
// GoogleTest finds this overload by argument type and prints the label in place of the raw bytes
// of the struct.
void PrintTo(const AimCase& c, std::ostream* os) { *os << c.what; }

// Three candidate points at the same depth, z = 1.16, as used by the lesson rows.
std::vector<Vec2> deep(float a, float b, float c) { return {{a, 1.16f}, {b, 1.16f}, {c, 1.16f}}; }

const char* const kMatch = scenes::kStandardMatch;

std::vector<AimCase> aimCases() {
    using D = Depth;
    using S = Side;
    // The rows with several swipes show the order of the blocks: fast, then others, then slow,
    // with the later one winning. In "fast then others" the fast aim (x from 0.5 to 0.67) gives
    // way to the band's points near x = 0.35. In "others then slow 45 left" the front-mid point
    // near z = 0.7 gives way to z from 0.96 to 1.16. The row with a lower-case scene name gets the
    // match aim, so lesson names are matched with their case.
    return {
        // fast swipes
        {"fast 45 right", kMatch, false, 0.3f, kFast | k45R, D::None, S::None, range(0.5f, 0.67f, 0.96f, 1.06f)},
        {"fast 30 right", kMatch, false, 0.3f, kFast | k30R, D::None, S::None, range(0.3f, 0.45f, 0.96f, 1.06f)},
        {"fast up in a match", kMatch, false, 0.3f, kFast | kUp, D::None, S::None, range(-0.035f, 0.035f, 0.96f, 1.06f)},
        {"fast up, forehand lesson", scenes::kP1, true, 0.3f, kFast | kUp, D::None, S::None, range(-0.45f, -0.3f, 0.96f, 1.16f)},
        {"fast up, step-around lesson", scenes::kPStepAroundFH, true, 0.3f, kFast | kUp, D::None, S::None, range(-0.45f, -0.3f, 0.96f, 1.16f)},
        {"fast up, backhand lesson", scenes::kPBHII, true, 0.3f, kFast | kUp, D::None, S::None, range(0.3f, 0.45f, 0.96f, 1.16f)},
        {"fast up, target plane right", scenes::kPRandom, true, 0.2f, kFast | kUp, D::None, S::None, range(0.35f, 0.41f, 1.16f, 1.16f)},
        {"fast up, target plane left", scenes::kPFHBH, true, -0.2f, kFast | kUp, D::None, S::None, range(-0.41f, -0.35f, 1.16f, 1.16f)},
        {"fast up, target plane on the axis", scenes::kPBHMidFH, true, 0.0f, kFast | kUp, D::None, S::None, unchanged(Anticipated::Final)},
        {"fast up, scene name in other case", "stadium_v p1", true, 0.3f, kFast | kUp, D::None, S::None, range(-0.035f, 0.035f, 0.96f, 1.06f)},
        {"fast 30 left", kMatch, false, 0.3f, kFast | k30L, D::None, S::None, range(-0.45f, -0.3f, 0.96f, 1.06f)},
        {"fast 45 left", kMatch, false, 0.3f, kFast | k45L, D::None, S::None, range(-0.67f, -0.5f, 0.96f, 1.06f)},
        {"fast: last direction wins", kMatch, false, 0.3f, kFast | k45R | k45L, D::None, S::None, range(-0.67f, -0.5f, 0.96f, 1.06f)},
        // slow swipes
        {"slow 45 right", kMatch, false, 0.3f, kSlow | k45R, D::None, S::None, range(0.5f, 0.67f, 0.96f, 1.16f)},
        {"slow 30 right", kMatch, false, 0.3f, kSlow | k30R, D::None, S::None, range(0.35f, 0.45f, 0.96f, 1.16f)},
        {"slow up in a match", kMatch, false, 0.3f, kSlow | kUp, D::None, S::None, range(-0.035f, 0.035f, 0.96f, 1.06f)},
        {"slow up, forehand lesson", scenes::kP1II, true, 0.3f, kSlow | kUp, D::None, S::None, range(-0.45f, -0.3f, 0.96f, 1.16f)},
        {"slow 30 left", kMatch, false, 0.3f, kSlow | k30L, D::None, S::None, range(-0.45f, -0.35f, 0.96f, 1.16f)},
        {"slow 45 left", kMatch, false, 0.3f, kSlow | k45L, D::None, S::None, range(-0.7f, -0.6f, 0.96f, 1.16f)},
        // no block fires
        {"direction without speed", kMatch, false, 0.3f, k45R | kUp, D::Front, S::Mid, unchanged(Anticipated::Untouched)},
        {"speed without direction", kMatch, false, 0.3f, kFast | kSlow, D::Front, S::Mid, unchanged(Anticipated::Untouched)},
        // other-direction swipes, base aim (no band)
        {"others in a match", kMatch, false, 0.3f, kOthers, D::None, S::None, range(-0.02f, -0.02f, 1.16f, 1.16f)},
        {"others, forehand lesson", scenes::kP1, true, 0.3f, kOthers, D::None, S::None, range(-0.45f, -0.3f, 1.16f, 1.16f)},
        {"others, backhand lesson", scenes::kPBH, true, -0.3f, kOthers, D::None, S::None, range(0.3f, 0.45f, 1.16f, 1.16f)},
        {"others, other lesson, target right", scenes::kPBlock, true, 0.3f, kOthers, D::None, S::None, range(0.3f, 0.45f, 1.16f, 1.16f)},
        {"others, other lesson, target left", scenes::kPBlock, true, -0.3f, kOthers, D::None, S::None, range(-0.45f, -0.3f, 1.16f, 1.16f)},
        {"others, other lesson, target on the axis", scenes::kPBlock, true, 0.0f, kOthers, D::None, S::None, unchanged(Anticipated::Final)},
        // other-direction swipes, paddle-band overrides, any other scene
        {"others, match, front left", kMatch, false, 0.3f, kOthers, D::Front, S::Left, oneOf({{-0.35f, 0.70f}, {-0.38f, 0.72f}, {-0.41f, 0.71f}})},
        {"others, match, front mid", kMatch, false, 0.3f, kOthers, D::Front, S::Mid, oneOf({{0.0f, 0.69f}, {-0.02f, 0.70f}, {-0.04f, 0.71f}})},
        {"others, match, front right", kMatch, false, 0.3f, kOthers, D::Front, S::Right, oneOf({{0.33f, 0.71f}, {0.35f, 0.70f}, {0.37f, 0.69f}})},
        {"others, match, medium left", kMatch, false, 0.3f, kOthers, D::Medium, S::Left, oneOf({{-0.35f, 0.85f}, {-0.38f, 0.87f}, {-0.41f, 0.84f}})},
        {"others, match, medium mid", kMatch, false, 0.3f, kOthers, D::Medium, S::Mid, oneOf({{0.0f, 0.85f}, {-0.02f, 0.87f}, {-0.04f, 0.84f}})},
        {"others, match, medium right", kMatch, false, 0.3f, kOthers, D::Medium, S::Right, oneOf({{0.33f, 0.85f}, {0.35f, 0.87f}, {0.37f, 0.84f}})},
        {"others, match, front but outside the sides", kMatch, false, 0.3f, kOthers, D::Front, S::None, range(-0.02f, -0.02f, 1.16f, 1.16f)},
        // forehand lessons
        {"others, forehand lesson, front left", scenes::kP1, true, 0.3f, kOthers, D::Front, S::Left, oneOf(deep(-0.35f, -0.38f, -0.41f))},
        {"others, forehand lesson, front mid", scenes::kP1, true, 0.3f, kOthers, D::Front, S::Mid, oneOf(deep(-0.33f, -0.35f, -0.37f))},
        {"others, forehand lesson, front right", scenes::kP1, true, 0.3f, kOthers, D::Front, S::Right, oneOf(deep(-0.33f, -0.35f, -0.37f))},
        {"others, forehand lesson, medium left: target plane", scenes::kP1, true, 0.3f, kOthers, D::Medium, S::Left, bandRule(0.35f, 0.41f)},
        {"others, forehand lesson, medium mid", scenes::kP1, true, 0.3f, kOthers, D::Medium, S::Mid, oneOf(deep(-0.35f, -0.38f, -0.41f))},
        {"others, forehand lesson, medium right", scenes::kP1, true, 0.3f, kOthers, D::Medium, S::Right, oneOf(deep(-0.33f, -0.35f, -0.37f))},
        // backhand lessons
        {"others, backhand lesson, front left", scenes::kPBH, true, 0.3f, kOthers, D::Front, S::Left, oneOf(deep(0.35f, 0.38f, 0.41f))},
        {"others, backhand lesson, medium mid", scenes::kPBHII, true, 0.3f, kOthers, D::Medium, S::Mid, oneOf(deep(0.35f, 0.38f, 0.41f))},
        {"others, backhand lesson, medium right: target plane", scenes::kPBH, true, -0.3f, kOthers, D::Medium, S::Right, bandRule(-0.41f, -0.35f)},
        // target-plane lessons: every band applies the rule
        {"others, target plane lesson, front mid", scenes::kPRandom, true, 0.3f, kOthers, D::Front, S::Mid, bandRule(0.35f, 0.41f)},
        {"others, target plane lesson, medium left", scenes::kPBHMidFH, true, -0.3f, kOthers, D::Medium, S::Left, bandRule(-0.41f, -0.35f)},
        // slow block after the band override
        {"others then slow 45 left", kMatch, false, 0.3f, kOthers | kSlow | k45L, D::Front, S::Mid, range(-0.7f, -0.6f, 0.96f, 1.16f)},
        {"fast then others", kMatch, false, 0.3f, kFast | k45R | kOthers, D::Medium, S::Right, oneOf({{0.33f, 0.85f}, {0.35f, 0.87f}, {0.37f, 0.84f}})},
    };
}

// Each AimCase runs as its own test with a new fixture, so load() is called once per scene.
class PlayerReturnAim : public shots_test::ShotScene, public ::testing::WithParamInterface<AimCase> {};

// Repeats one row 60 times, so that a random aim is checked against its bounds many times and can
// also be seen to vary.
TEST_P(PlayerReturnAim, PlacesTheAimByScenePaddleAndSwipe) {
    const AimCase& c = GetParam();
    load(c.scene, c.practice, c.planeX);
    auto* tsm = ball->addComponent<PingPong_Behaviour_TSM>();
    // x = 0.05 lies outside the x ranges and listed points of the table, so a target that was
    // never moved fails each row that expects a new aim.
    const Vec3 start{0.05f, 0.9f, 1.0f};
    const Vec3 sentinel{9, 9, 9};
    bool drewDifferent = false;
    Vec3 first;
    for (int i = 0; i < 60; ++i) {
        // Target, follower, swipe and band are put back before each aim, since the previous one
        // moved the target and consumed the direction flags.
        targetAIS->transform().setPosition(start);
        follower->AnticipatedPos = sentinel;
        setSwipe(*input, c.swipe);
        setBand(*location, c.depth, c.side);
        tsm->AcquireTargetAIS();
        const Vec3 p = targetAIS->transform().position();
        if (i == 0) first = p;
        // Notes whether some later draw differed from the first; rows with a random aim require
        // this after the loop.
        drewDifferent |= !(p == first);
        switch (c.expect.kind) {
            case Expect::Unchanged: EXPECT_EQ(p, start) << c.what; break;
            case Expect::Range:
                EXPECT_FLOAT_EQ(p.y, 0.9f) << c.what;
                // The slack of 1e-6 absorbs float rounding at the ends of a range.
                EXPECT_GE(p.x, c.expect.xa - 1e-6f) << c.what;
                EXPECT_LE(p.x, c.expect.xb + 1e-6f) << c.what;
                EXPECT_GE(p.z, c.expect.za - 1e-6f) << c.what;
                EXPECT_LE(p.z, c.expect.zb + 1e-6f) << c.what;
                break;
            case Expect::OneOf: {
                EXPECT_FLOAT_EQ(p.y, 0.9f) << c.what;
                const auto& pts = c.expect.points;
                // Compares exactly, with no slack, because a listed point is picked and not
                // computed. q.y is compared with p.z.
                EXPECT_TRUE(std::any_of(pts.begin(), pts.end(), [&](Vec2 q) { return q.x == p.x && q.y == p.z; }))
                    << c.what << ": (" << p.x << ", " << p.z << ") is not in the cell";
                break;
            }
        }
        switch (c.expect.anticipated) {
            case Anticipated::Final: EXPECT_EQ(follower->AnticipatedPos, p) << c.what; break;
            case Anticipated::Untouched: EXPECT_EQ(follower->AnticipatedPos, sentinel) << c.what; break;
            // The earlier aim itself is no longer visible here, so the row can just require that
            // something was written. TargetPlaneBandKeepsTheAnticipatedPointOfTheBaseAim checks
            // the value.
            case Anticipated::Earlier: EXPECT_NE(follower->AnticipatedPos, sentinel) << c.what; break;
        }
        // Every direction flag that took part in an aim is consumed; the others flag stays for the launch.
        const bool anySpeed = c.swipe & (kFast | kSlow);
        // Without a speed flag the direction flags are not consumed, as in the row "direction
        // without speed", so nothing is claimed about them there.
        if (anySpeed) {
            EXPECT_FALSE(input->swipeFortyFiveUpRight || input->swipeThirtyUpRight || input->swipeUp ||
                         input->swipeThirtyUpLeft || input->swipeFortyFiveUpLeft)
                << c.what;
        }
        EXPECT_EQ(input->swipeOthers, bool(c.swipe & kOthers)) << c.what;
    }
    // A range counts as random when its x bounds differ, which includes the band rule with its
    // fixed z. "others in a match" has equal bounds and is left out, as it gives the same point
    // each time.
    const bool random = c.expect.kind == Expect::OneOf || (c.expect.kind == Expect::Range && c.expect.xa != c.expect.xb);
    if (random) {
        EXPECT_TRUE(drewDifferent) << c.what << ": the draw never varied";
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, PlayerReturnAim, ::testing::ValuesIn(aimCases()),
                         [](const ::testing::TestParamInfo<AimCase>& info) {
                             // Test names may contain just letters, digits and underscores, so
                             // "fast 45 right" becomes fast_45_right. Names must also be unique:
                             // two labels that differ in punctuation alone would clash.
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A separate fixture without parameters, because TEST_F cannot share a test suite with TEST_P.
class PlayerReturn : public shots_test::ShotScene {};

// In this lesson the base aim draws x from 0.3 to 0.45 and passes it to the follower; the band
// rule then draws a new x from 0.35 to 0.41 for the target alone.
TEST_F(PlayerReturn, TargetPlaneBandKeepsTheAnticipatedPointOfTheBaseAim) {
    load(scenes::kPRandom, true, 0.3f);
    auto* tsm = ball->addComponent<PingPong_Behaviour_TSM>();
    // The rule's range lies inside the base range, so bounds on x cannot tell which aim the
    // follower holds. Counting the draws where the two points differ can.
    int differing = 0;
    for (int i = 0; i < 40; ++i) {
        setSwipe(*input, kOthers);
        setBand(*location, Depth::Front, Side::Left);
        tsm->AcquireTargetAIS();
        const Vec3 anticipated = follower->AnticipatedPos;
        EXPECT_GE(anticipated.x, 0.3f);  // base aim R[0.3, 0.45]
        EXPECT_LE(anticipated.x, 0.45f);
        differing += !(anticipated == targetAIS->transform().position());
    }
    // Asks for at least one difference and not 40, since two separate draws may happen to agree.
    EXPECT_GT(differing, 0) << "the rule's aim should not be copied to the opponent paddle";
}

// Slow gives 11.5 when straight; with the others flag it gives 10.5, or 12 when the paddle is at
// medium depth. Fast gives 10.5 whatever the other flags are, and slow decides when both are set.
TEST_F(PlayerReturn, LaunchAngleFollowsTheSwipeSpeed) {
    const struct {
        const char* what;
        bool slow, fast, others, medium;
        float angle;
    } cases[] = {
        {"slow, straight", true, false, false, false, 11.5f},
        {"slow, other direction, front", true, false, true, false, 10.5f},
        {"slow, other direction, medium depth", true, false, true, true, 12.0f},
        {"fast", false, true, false, false, 10.5f},
        {"fast, other direction", false, true, true, true, 10.5f},
        {"slow and fast: slow decides", true, true, false, false, 11.5f},
        {"neither: unchanged", false, false, true, true, 13.25f},
    };
    auto* tsm = ball->addComponent<PingPong_Behaviour_TSM>();
    // Placed by hand, since this test launches without aiming first.
    targetAIS->transform().setPosition({0.3f, 0.9f, 1.0f});
    for (const auto& c : cases) {
        ball->transform().setPosition({0.1f, 1.0f, -1.9f});
        // 13.25 is not an angle that the speed rules give, so the last row can show that
        // LaunchAngle was left alone.
        tsm->LaunchAngle = 13.25f;
        // The launch takes the depth from the component's own field, so the test sets it here and
        // does not go through setBand().
        tsm->batMeAtMedS2 = c.medium;
        input->swipeSlow = c.slow;
        input->swipeFast = c.fast;
        input->swipeOthers = c.others;
        tsm->LaunchToAIS();
        EXPECT_EQ(tsm->LaunchAngle, c.angle) << c.what;
        // This also holds for the row without a speed: the ball is still launched, at the angle
        // that was already stored.
        EXPECT_NEAR(shots_test::elevationDegrees(body->velocity()), c.angle, 1e-3f) << c.what;
        expectFlightThrough(targetAIS->transform().position(), gravityY());
        // The launch is where the speed flags end, including swipeOthers, which the aim leaves
        // set. Otherwise one swipe could influence the next shot.
        EXPECT_FALSE(input->swipeSlow || input->swipeFast || input->swipeOthers) << c.what << ": speed flags kept";
    }
}

// Runs the aim and the launch together, as one return needs them, for four swipes that take
// different paths through the aim. kOthers | kSlow has no direction, so its slow flag affects the
// launch angle but not the aim.
TEST_F(PlayerReturn, AimThenLaunchFromThePaddleLandsOnTheOpponentsHalf) {
    auto* tsm = ball->addComponent<PingPong_Behaviour_TSM>();
    for (unsigned swipe : {kFast | k45R, kSlow | kUp, kOthers | kSlow, kFast | k30L}) {
        ball->transform().setPosition({0.2f, 1.05f, -1.75f});
        // Needed on each pass, because the aim and launch of the previous one cleared the flags.
        setSwipe(*input, swipe);
        setBand(*location, Depth::Front, Side::Right);
        // Aim first, then launch: the launch clears the swipe flags that the aim depends on, and
        // it flies to the point that the aim has just placed.
        tsm->AcquireTargetAIS();
        tsm->LaunchToAIS();
        const Vec3 aim = targetAIS->transform().position();
        // Positive z is the opponent's half, so this and the next two checks keep the aim past the
        // net and inside the end and side edges of the table.
        EXPECT_GT(aim.z, 0.0f);
        EXPECT_LT(aim.z, court::kTableHalfLength);
        EXPECT_LT(std::fabs(aim.x), court::kTableHalfWidth);
        expectFlightThrough(aim, gravityY());
    }
}

}  // namespace
