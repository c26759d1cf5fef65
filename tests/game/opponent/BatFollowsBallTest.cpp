// The opponent paddle: legend flags by scene, poses per legend, the range narrowing and
// reopening, the height rules and the bypass ball.
#include <optional>

#include "game/opponent/BatFollowsBall.h"
#include "game/opponent/BatFollowsBallII.h"
#include "tests/game/opponent/OpponentTestScene.h"

namespace {

using eng::Vec3;
using opponent_test::degreesFrom;

// Tests run on a shared scene that supplies the ball, the paddle's follower and the plane. They
// place the ball, set the follower's state flags by hand, run a frame and read the pose or
// position. Across the table is x, height is y, and the opponent's end lies at positive z.
class OpponentPaddle : public shots_test::ShotScene {
protected:
    /// A ball coming to the opponent over its half at across-table `x`.
    void comingAt(float x, float y = 1.0f) {
        // The three flags belong together: the ball moves towards the opponent, is over that half,
        // and is no longer over the player's. Setting only some of them would describe another
        // stage of the rally and select other rules.
        ball->transform().setPosition({x, y, 1.5f});
        follower->towardsAI = true;
        follower->ballOnAICourt = true;
        follower->ballOnMSCourt = false;
    }
    Vec3 paddle() const { return follower->transform().position(); }
};

TEST_F(OpponentPaddle, PosePerLegendFlag) {
    const Vec3 kMarker{10, 20, 30};  // a pose no rule gives, to see "unchanged"
    // Rows sit on both sides of each legend's turning point. Oken still has the 190 degree pose at
    // x 0.6 and the upright one at 0.61; Grolt changes between -0.5 and -0.4. Under the standard
    // rules x = 0 belongs to neither side and leaves the pose alone.
    struct Row {
        const char* scene;
        float x;
        std::optional<Vec3> pose;  // empty: left as it was
    } rows[] = {
        {scenes::kStandardMatch, 0.3f, Vec3{0, 270, 90}},
        {scenes::kStandardMatch, -0.3f, Vec3{180, 270, 90}},
        {scenes::kStandardMatch, 0.0f, std::nullopt},
        {scenes::kLegendDefault, -0.01f, Vec3{180, 270, 90}},
        {scenes::kLegendOken, 0.61f, Vec3{0, 270, 90}},
        {scenes::kLegendOken, 0.6f, Vec3{190, 270, 90}},
        {scenes::kLegendOken, 0.0f, Vec3{190, 270, 90}},
        {scenes::kLegendOkenEasy, 0.5f, Vec3{0, 270, 90}},  // easy scene: standard rules
        {scenes::kLegendOkenEasy, 0.0f, std::nullopt},
        {scenes::kLegendGrolt, -0.4f, Vec3{0, 270, 90}},
        {scenes::kLegendGrolt, -0.5f, Vec3{180, 270, 240}},
        {scenes::kLegendVorn, 0.7f, Vec3{0, 270, 290}},
        {scenes::kLegendVorn, 0.5f, Vec3{180, 270, 90}},
        {scenes::kLegendLustro, -0.45f, Vec3{0, 270, 90}},
        {scenes::kLegendLustro, -0.9f, Vec3{180, 270, 240}},
        {scenes::kLegendBrisko, 0.65f, Vec3{0, 270, 290}},
        {scenes::kLegendBrisko, -0.2f, Vec3{180, 270, 90}},
        {scenes::kLegendBriskoEasy, -0.2f, Vec3{180, 270, 90}},
        {scenes::kLegendBriskoEasy, 0.2f, Vec3{0, 270, 90}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.scene) + " x=" + std::to_string(r.x));
        load(r.scene);
        // Applied after load(), which prepares the scene afresh for each row, and before the frame
        // that may replace it.
        follower->transform().setEulerAngles(kMarker);
        comingAt(r.x);
        engine->frame();
        EXPECT_NEAR(paddle().x, r.x, 1e-5f);
        // Compared as an angle between rotations, because different Euler triples can describe the
        // same rotation. Rows without a pose must still show the marker.
        EXPECT_LT(degreesFrom(follower->transform().rotation(), r.pose.value_or(kMarker)), 0.01f);

        // Going away from the opponent the pose stays whatever the side.
        const eng::Quat before = follower->transform().rotation();
        follower->towardsAI = false;
        // Moves the ball across by an amount that depends on the row: from x 0.3 it goes to -1.0,
        // where the standard rules would turn the paddle if the ball were approaching.
        ball->transform().setPosition({-r.x - 0.7f, 1.0f, -0.5f});
        engine->frame();
        EXPECT_LT(eng::Quat::angle(before, follower->transform().rotation()), 0.01f);
    }
}

TEST_F(OpponentPaddle, LegendFlagsComeFromTheNormalLegendScenesOnly) {
    struct Row {
        const char* scene;
        // The five values stand for Oken, Grolt, Vorn, Lustro and Brisko, in that order. In an
        // easy scene the paddle gets no flag while the plane still gets its legend's, so the two
        // columns differ there.
        LegendFlags paddle, plane;
    } rows[] = {
        {scenes::kStandardMatch, {}, {}},
        {scenes::kLegendDefault, {}, {}},
        {scenes::kLegendDefaultEasy, {}, {}},
        {scenes::kLegendOken, {true, false, false, false, false}, {true, false, false, false, false}},
        {scenes::kLegendOkenEasy, {}, {true, false, false, false, false}},
        {scenes::kLegendGrolt, {false, true, false, false, false}, {false, true, false, false, false}},
        {scenes::kLegendVornEasy, {}, {false, false, true, false, false}},
        {scenes::kLegendLustro, {false, false, false, true, false}, {false, false, false, true, false}},
        {scenes::kLegendBriskoEasy, {}, {false, false, false, false, true}},
        {"stadium_v e7 da brisko", {}, {}},  // names are case-sensitive
    };
    // A generic lambda, because the paddle and the plane are different types that merely share
    // these five flag names.
    auto flagsOf = [](const auto& b) { return LegendFlags{b.Oken, b.Grolt, b.Vorn, b.Lustro, b.Brisko}; };
    // Compares field by field and gives a single result, so a failing row is identified by the
    // scene name in the trace.
    auto same = [](const LegendFlags& a, const LegendFlags& b) {
        return a.Oken == b.Oken && a.Grolt == b.Grolt && a.Vorn == b.Vorn && a.Lustro == b.Lustro && a.Brisko == b.Brisko;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scene);
        load(r.scene);
        EXPECT_TRUE(same(flagsOf(*follower), r.paddle));
        EXPECT_TRUE(same(flagsOf(*plane), r.plane));
    }
}

TEST_F(OpponentPaddle, RangeNarrowsWhileTheBallGoesToThePlayerAndReopensOverTheOpponentsHalf) {
    // The paddle's own side decides which limit moves in. Standing at 0.3 with a far aim, it
    // follows a ball at -1.0 only to -0.5; standing at -0.3, it follows a ball at 1.0 only to
    // 0.55. With a near aim the limits stay at 1.4 either way.
    struct Row {
        const char* name;
        float paddleX;        // where the paddle stands when the ball leaves
        Vec3 anticipatedMS;   // where the opponent's shot is aimed
        float ballX;          // where the ball then is
        float expectedX;      // where the paddle follows it
    } rows[] = {
        {"far aim, paddle right: no deeper than -0.5", 0.3f, {-0.6f, 0.926f, -1.2f}, -1.0f, -0.5f},
        {"far aim, paddle left: no further than 0.55", -0.3f, {0.6f, 0.926f, -1.2f}, 1.0f, 0.55f},
        {"near aim: full range", 0.3f, {0.0f, 0.926f, 0.5f}, -1.0f, -1.0f},
        {"full range still clamps at 1.4", 0.0f, {0.0f, 0.926f, 0.5f}, 2.0f, 1.4f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        load(scenes::kStandardMatch);
        // Together with the aimed point this sets near or far: in z the two are 2.2 apart in the
        // first two rows and 0.5 apart in the others.
        follower->AnticipatedPos = {0.0f, 1.0f, 1.0f};
        follower->AnticipatedPosMS = r.anticipatedMS;
        // The paddle must be placed before the frame runs, because the side it stands on is read
        // when the ball leaves.
        follower->transform().setPosition({r.paddleX, 1.2f, 2.29f});
        follower->towardsAI = false;
        follower->ballOnMSCourt = true;
        ball->transform().setPosition({r.ballX, 1.0f, -0.8f});
        engine->frame();
        EXPECT_NEAR(paddle().x, r.expectedX, 1e-5f);
        engine->frame();  // the narrowed state holds while the ball is away
        EXPECT_NEAR(paddle().x, r.expectedX, 1e-5f);

        // Coming back but not yet over the opponent's half: still narrowed.
        follower->towardsAI = true;
        follower->ballOnMSCourt = false;
        // With neither half flagged the ball is between the two, so turning back is not enough by
        // itself to open the range.
        follower->ballOnAICourt = false;
        engine->frame();
        EXPECT_NEAR(paddle().x, r.expectedX, 1e-5f);

        // Over the opponent's half: the range opens again.
        comingAt(r.ballX);
        engine->frame();
        // The flag being down is what marks the range as open again, so it is checked along with
        // the position.
        EXPECT_FALSE(follower->readyToStopFollowing);
        // The first row now follows the ball all the way to -1.0, while the last is still held at
        // 1.4 for a ball at 2.0.
        EXPECT_NEAR(paddle().x, eng::mathf::clamp(r.ballX, -1.4f, 1.4f), 1e-5f);
    }
}

TEST_F(OpponentPaddle, HeightRulesAndBaselineDepth) {
    // A low ball closing in is met at its own height but not below 0.8, so 0.7 becomes 0.8 and
    // 0.85 stays. Otherwise the paddle rests at 1.2. With the reference z at exactly 0.8 and the
    // ball leaving, the height follows the ball with no lower limit, so 0.6 stays 0.6.
    struct Row {
        const char* name;
        float anticipatedZ;
        bool onAI, closing, towards, low, onMS;
        float ballY, expectedY;
    } rows[] = {
        {"low ball closing in: clamped up to 0.8", 0.5f, true, true, true, true, false, 0.7f, 0.8f},
        {"low ball closing in: its own height", 0.5f, true, true, true, true, false, 0.85f, 0.85f},
        {"far reference point: rest height", 0.9f, true, true, true, true, false, 0.85f, 1.2f},
        {"ball over the player's half: rest height", 0.5f, false, false, false, true, true, 0.85f, 1.2f},
        {"high ball coming: rest height", 0.5f, true, false, true, false, false, 1.5f, 1.2f},
        {"reference z exactly 0.8, ball leaving over the opponent's half: unclamped", 0.8f, true, true, false, true,
         false, 0.6f, 0.6f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        load(scenes::kStandardMatch);
        follower->AnticipatedPos = {0, 1, r.anticipatedZ};
        follower->AnticipatedPosMS = {0, 0.926f, r.anticipatedZ - 1.0f};  // near: no narrowing
        follower->ballOnAICourt = r.onAI;
        follower->closingInAIS = r.closing;
        follower->towardsAI = r.towards;
        follower->lowBall = r.low;
        follower->ballOnMSCourt = r.onMS;
        // The height comes from the row, but x is the same throughout, so the check on x shows
        // that no height rule disturbs the sideways following.
        ball->transform().setPosition({0.2f, r.ballY, 1.0f});
        follower->gameObject().sendMessage(messages::kLateUpdate);  // the hit triggers' way in
        EXPECT_NEAR(paddle().y, r.expectedY, 1e-5f);
        // The depth does not depend on the ball, which stands at z 1.0 in every row.
        EXPECT_FLOAT_EQ(paddle().z, BatFollowsBall::kBaselineZ);
        EXPECT_NEAR(paddle().x, 0.2f, 1e-5f);
    }
}

TEST_F(OpponentPaddle, FollowsTheBypassBallAtRestHeightAndStaysWithoutABall) {
    comingAt(0.4f, 0.7f);
    // Retagging the same ball leaves no ordinary ball to find, so the follower has to fall back to
    // the bypass tag.
    ball->setTag(tags::kPingPongBypass);
    engine->frame();
    EXPECT_NEAR(paddle().x, 0.4f, 1e-5f);
    // The ball is at 0.7, yet the paddle stays at rest height: for a bypass ball only x and the
    // side are taken.
    EXPECT_FLOAT_EQ(paddle().y, 1.2f);
    EXPECT_LT(degreesFrom(follower->transform().rotation(), {0, 270, 90}), 0.01f);

    // Now neither tag is present, so there is nothing to follow.
    ball->setTag("Untagged");
    const Vec3 before = paddle();
    engine->frame();
    // Compared exactly, without a tolerance, because without a ball the position must not change
    // at all.
    EXPECT_EQ(paddle().x, before.x);
    EXPECT_EQ(paddle().y, before.y);
    EXPECT_EQ(paddle().z, before.z);
}

TEST_F(OpponentPaddle, SimpleFollowerClampsAndTurnsBySide) {
    // Placed on an object of its own beside the scene's usual paddle, and needs no flags: it goes
    // by the ball's position alone.
    auto* simple = shots_test::ShotScene::tagged(engine->scene(), "Bat2", "Untagged", {})->addComponent<BatFollowsBallII>();
    // All rows run in one scene, so their order matters. The second turns the paddle to 90
    // degrees, and the third, at x = 0, expects that pose to be still there. The second also
    // clamps -2.0 to -1.4, while height and depth are the same for each ball.
    struct Row {
        Vec3 ball;
        Vec3 position;
        Vec3 pose;
    } rows[] = {
        {{0.5f, 0.95f, 1.0f}, {0.5f, 1.2f, 2.29f}, {0, 270, 90}},
        {{-2.0f, 1.6f, 1.0f}, {-1.4f, 1.2f, 2.29f}, {0, 90, 90}},
        {{0.0f, 1.0f, 1.0f}, {0.0f, 1.2f, 2.29f}, {0, 90, 90}},  // x = 0 keeps the last pose
    };
    for (const Row& r : rows) {
        ball->transform().setPosition(r.ball);
        engine->frame();
        const Vec3 p = simple->transform().position();
        EXPECT_NEAR(p.x, r.position.x, 1e-5f);
        EXPECT_NEAR(p.y, r.position.y, 1e-5f);
        EXPECT_NEAR(p.z, r.position.z, 1e-5f);
        EXPECT_LT(degreesFrom(simple->transform().rotation(), r.pose), 0.01f);
    }
}

}  // namespace
