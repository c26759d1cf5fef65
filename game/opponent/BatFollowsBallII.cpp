/*
 * Places the paddle from the ball's current position and keeps no rally state; with no ball, or a
 * non-finite x or y, position and pose stay as they were.
 */
#include "game/opponent/BatFollowsBallII.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/opponent/BatFollowsBall.h"

namespace {
constexpr eng::Vec3 kForehandPose{0, 270, 90};
constexpr eng::Vec3 kBackhandPose{0, 90, 90};

float clampBetween(float v, float a, float b) {
    return eng::mathf::clamp(v, a < b ? a : b, a < b ? b : a);
}
}  // namespace

void BatFollowsBallII::lateUpdate() {
    eng::GameObject* ball = eng::GameObject::findWithTag(tags::kPingPongBall);
    if (!ball) return;
    const eng::Vec3 b = ball->transform().position();
    if (!std::isfinite(b.x) || !std::isfinite(b.y)) {
        eng::Log::error("BatFollowsBallII: ball position is not finite, paddle kept where it was");
        return;
    }
    const float x = clampBetween(b.x, minX, maxX);
    // With the default minY and maxY both 1.2, every finite ball height gives 1.2; the paddle
    // follows the height only when the bounds differ.
    transform().setPosition({x, clampBetween(b.y, minY, maxY), BatFollowsBall::kBaselineZ});
    // At exactly 0 neither branch runs, so the last pose stays.
    if (x > 0) transform().setEulerAngles(kForehandPose);
    else if (x < 0) transform().setEulerAngles(kBackhandPose);
}
