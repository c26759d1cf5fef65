/*
 * Moves the paddle in one step: the clamp range is updated first, then the paddle is placed at the
 * ball's x and a chosen height, and turned to a pose. The rally flags and the two anticipated
 * positions are only read here, while the range and readyToStopFollowing carry over from step to
 * step. The LateUpdate message runs the same step, so it can happen more than once in a frame.
 */
#include "game/opponent/BatFollowsBall.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/core/Names.h"

using eng::Vec3;

namespace {
constexpr float kOpenMinX = -1.4f;
constexpr float kOpenMaxX = 1.4f;
// Once the player's return is aimed far from the reference point, the paddle stops chasing
// across the whole table: the side it stands on keeps it from crossing far to the other.
constexpr float kStopFollowingDistance = 2.0f;
constexpr float kNarrowMinX = -0.5f;
constexpr float kNarrowMaxX = 0.55f;

constexpr float kAnticipatedFarZ = 0.8f;
constexpr float kLowBallMinY = 0.8f;
constexpr float kRestY = 1.2f;

/// One row of the pose table: above `threshold` the forehand pose, otherwise the backhand one.
struct PoseRule {
    float threshold;
    Vec3 forehand;
    Vec3 backhand;
};
constexpr PoseRule kStandardPose{0.0f, {0, 270, 90}, {180, 270, 90}};
constexpr PoseRule kOkenPose{0.6f, {0, 270, 90}, {190, 270, 90}};
constexpr PoseRule kGroltPose{-0.5f, {0, 270, 90}, {180, 270, 240}};
constexpr PoseRule kVornPose{0.6f, {0, 270, 290}, {180, 270, 90}};
constexpr PoseRule kLustroPose{-0.5f, {0, 270, 90}, {180, 270, 240}};
constexpr PoseRule kBriskoPose{0.6f, {0, 270, 290}, {180, 270, 90}};

// Bounds given in either order still clamp (a set-up with min > max must not misbehave).
float clampBetween(float v, float a, float b) {
    const float lo = a < b ? a : b, hi = a < b ? b : a;
    return eng::mathf::clamp(v, lo, hi);
}
}  // namespace

BatFollowsBall::BatFollowsBall() { op(messages::kLateUpdate, &BatFollowsBall::LateUpdate); }

void BatFollowsBall::awake() {
    // With false, the easy legend scenes set no flag, so the paddle uses the standard pose there.
    LegendFlags::ofActiveScene(false).copyTo(*this);
}

LegendFlags BatFollowsBall::legend() const { return {Oken, Grolt, Vorn, Lustro, Brisko}; }

namespace {
const PoseRule* legendPose(const LegendFlags& legend) {
    // The first set flag wins; null stands for the standard pose.
    return legend.Oken     ? &kOkenPose
           : legend.Grolt  ? &kGroltPose
           : legend.Vorn   ? &kVornPose
           : legend.Lustro ? &kLustroPose
           : legend.Brisko ? &kBriskoPose
                           : nullptr;
}
}  // namespace

float BatFollowsBall::poseSwitchX(const LegendFlags& legend) {
    const PoseRule* rule = legendPose(legend);
    return rule ? rule->threshold : kStandardPose.threshold;
}

std::optional<Vec3> BatFollowsBall::poseFor(const LegendFlags& legend, float x) {
    if (!std::isfinite(x)) return std::nullopt;
    const PoseRule* rule = legendPose(legend);
    // A legend gets a pose at every finite x, and the threshold itself counts as backhand: with
    // Oken, 0.5 gives backhand and 0.7 forehand.
    if (rule) return x > rule->threshold ? rule->forehand : rule->backhand;
    if (x > kStandardPose.threshold) return kStandardPose.forehand;
    if (x < kStandardPose.threshold) return kStandardPose.backhand;
    return std::nullopt;
}

void BatFollowsBall::updateRange() {
    if (!towardsAI) {
        // Latched: it stays set even if the distance shrinks again, until the ball is heading here
        // over the opponent's half.
        if (Vec3::distance(AnticipatedPos, AnticipatedPosMS) > kStopFollowingDistance) readyToStopFollowing = true;
        if (readyToStopFollowing) {
            const float x = transform().position().x;
            // A paddle at 0.7 gets minX -0.5, so a ball at -1.1 holds it at -0.5; the next step
            // then sees a negative x and narrows maxX to 0.55 as well.
            if (x > 0) minX = kNarrowMinX;
            if (x < 0) maxX = kNarrowMaxX;
        }
    } else if (ballOnAICourt) {
        readyToStopFollowing = false;
        minX = kOpenMinX;
        maxX = kOpenMaxX;
    }
}

float BatFollowsBall::followHeight(float ballY) const {
    // A low ball closing in is followed down to 0.8 only: a height of 0.85 is kept, 0.7 becomes
    // 0.8.
    if (AnticipatedPos.z < kAnticipatedFarZ && ballOnAICourt && closingInAIS && towardsAI && lowBall)
        return eng::mathf::clamp(ballY, kLowBallMinY, kRestY);
    if (AnticipatedPos.z > kAnticipatedFarZ || ballOnMSCourt || (towardsAI && !lowBall)) return kRestY;
    return ballY;
}

void BatFollowsBall::placeAt(float ballX, float y) {
    if (!std::isfinite(ballX) || !std::isfinite(y)) {
        eng::Log::error("BatFollowsBall: ball position is not finite, paddle kept where it was");
        return;
    }
    const float x = clampBetween(ballX, minX, maxX);
    transform().setPosition({x, y, kBaselineZ});
    if (!towardsAI) return;
    // The pose goes by the clamped x, not the ball's, so it matches where the paddle really
    // stands. While the ball travels away, the last pose stays.
    if (auto pose = poseFor(legend(), x)) transform().setEulerAngles(*pose);
}

void BatFollowsBall::lateUpdate() {
    // Must come before placeAt, which clamps to these bounds; it judges the side by where the
    // paddle stood after the previous step.
    updateRange();
    if (eng::GameObject* ball = eng::GameObject::findWithTag(tags::kPingPongBall)) {
        const Vec3 b = ball->transform().position();
        placeAt(b.x, followHeight(b.y));
    }
    // Placed second, so the bypass ball decides the position when both balls exist.
    if (eng::GameObject* bypass = eng::GameObject::findWithTag(tags::kPingPongBypass))
        placeAt(bypass->transform().position().x, kRestY);
}
