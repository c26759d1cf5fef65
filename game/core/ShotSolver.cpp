/*
 * Computes launches from positions alone, without touching any scene object. Both forms face the
 * ball towards the aim levelled to its own height, build the velocity in that frame and rotate it
 * into world space. Unsolvable input yields nullopt.
 */
#include "game/core/ShotSolver.h"

#include <cmath>

using eng::Quat;
using eng::Vec3;

namespace {
// Below this a horizontal distance counts as none: the facing direction is undefined.
constexpr float kMinHorizontal = 1e-6f;

Vec3 levelledAim(const Vec3& ball, const Vec3& aim) { return {aim.x, ball.y, aim.z}; }
}  // namespace

float ShotSolver::tanOfDegrees(float degrees) { return std::tan(degrees * kShotDeg2Rad); }

std::optional<ShotSolver::Launch> ShotSolver::angled(const Vec3& ball, const Vec3& aim, float gravityY,
                                                     float tanTheta) {
    const Vec3 level = levelledAim(ball, aim);
    const float h = aim.y - ball.y;
    const float d = Vec3::distance(ball, level);
    const float g = gravityY;
    const float t = tanTheta;
    if (!(d > kMinHorizontal) || !std::isfinite(t)) return std::nullopt;
    // Solves h = d·t + g·d²/(2·v²) for the squared forward speed. With d = 2, h = 0, t = 1 and g =
    // -9.8 this is -39.2 / -4 = 9.8, so v is about 3.13 m/s.
    const float v2 = d * (d * g) / ((h - d * t) * 2.0f);
    if (!(v2 > 0.0f) || !std::isfinite(v2)) return std::nullopt;
    const float v = std::sqrt(v2);
    Launch out;
    out.rotation = Quat::lookRotation(level - ball, Vec3::up());
    out.velocity = out.rotation * Vec3{0.0f, v * t, v};
    if (!out.velocity.isFinite()) return std::nullopt;
    return out;
}

std::optional<ShotSolver::Launch> ShotSolver::flat(const Vec3& ball, const Vec3& aim, const Quat& currentRotation) {
    const float fall = ball.y - aim.y;
    if (!(fall > 0.0f) || !std::isfinite(fall)) return std::nullopt;
    const Vec3 level = levelledAim(ball, aim);
    const float horizontal = Vec3::distance(Vec3{ball.x, aim.y, ball.z}, aim);
    // A fall of 1.225 m takes 0.5 s, so an aim 2 m away horizontally needs 4 m/s.
    const float fallTime = std::sqrt(fall / kFlatHalfGravity);
    Launch out;
    out.rotation = horizontal > kMinHorizontal ? Quat::lookRotation(level - ball, Vec3::up()) : currentRotation;
    out.velocity = out.rotation * Vec3{0.0f, 0.0f, horizontal / fallTime};
    if (!out.velocity.isFinite()) return std::nullopt;
    return out;
}
