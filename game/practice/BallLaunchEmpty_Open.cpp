/*
 * Throws at one fixed spot by giving a new velocity to the body that PingPongPrefab refers to,
 * instead of making a copy.
 */
#include "game/practice/BallLaunchEmpty_Open.h"

#include "engine/core/Log.h"
#include "game/practice/LaunchArc.h"

namespace {
// Tangent of the 40° launch elevation.
constexpr float kTan40 = 0.8390996f;
}

eng::Vec3 BallLaunchEmpty_Open::startPosition() const { return {-1.131f, 0.9f, 2.174f}; }

eng::Vec3 BallLaunchEmpty_Open::chooseLanding() { return {-0.5f, 0.85f, -0.6f}; }

void BallLaunchEmpty_Open::launch(const eng::Vec3& landing) {
    eng::Rigidbody* body = PingPongPrefab.get();
    if (!body) {
        eng::Log::error(launcherName(), ": no ball body to relaunch, launch skipped");
        return;
    }
    eng::Vec3 velocity;
    // When no velocity can be found, the body keeps its present motion and gravity setting.
    if (!LaunchArc::angledVelocity(gameObject(), landing, kTan40, launcherName(), velocity)) return;
    body->setUseGravity(true);
    body->setVelocity(velocity);
}
