/*
 * Times how long the ball stays slow above the table, then ends the rally through Self_Destruct.
 */
#include "game/core/DeadBallRule.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/CourtFrame.h"
#include "game/core/Self_Destruct.h"

void DeadBallRule::fixedUpdate() {
    const auto* body = getComponent<eng::Rigidbody>();
    if (!body) return;
    const eng::Vec3 p = transform().position(), v = body->velocity();
    const bool overTable = std::fabs(p.x) < court::kTableHalfWidth && std::fabs(p.z) < court::kTableHalfLength;
    // Vertical speed is ignored, so a ball bouncing on the spot also runs the clock. One step off
    // the table or at 0.1 m/s or faster restarts it.
    if (!overTable || std::hypot(v.x, v.z) >= kStillSpeed) {
        stillFor_ = 0;
        return;
    }
    stillFor_ += eng::Time::deltaTime();
    if (stillFor_ < kStillSeconds) return;
    stillFor_ = 0;
    if (auto* floorRule = getComponent<Self_Destruct>()) floorRule->endAsOnTheFloor();
}
