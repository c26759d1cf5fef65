/*
 * Limits the ball's spin on each physics step and, on table bounces with a positive hit count,
 * sets its torque and Magnus component by landing side. What a bounce sets stays in force until a
 * later bounce changes it.
 */
#include "game/practice/ChangeCourse.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Magnus.h"
#include "game/core/Names.h"
#include "game/practice/HitCountDisplay.h"

void ChangeCourse::fixedUpdate() {
    if (auto* body = getComponent<eng::Rigidbody>()) {
        const eng::Vec3 w = body->angularVelocity();
        const float speed = w.magnitude();
        // Scaling the whole vector keeps the spin axis: at 6 rad/s the factor is 3 / 6 = 0.5.
        if (speed > kMaxSpin) body->setAngularVelocity(w * (kMaxSpin / speed));
    }
}

void ChangeCourse::onCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->compareTag(tags::kTable)) return;
    HitCountDisplay* counter = HitCountDisplay::find();
    if (!counter || counter->HitCounts <= 0) return;
    const eng::Vec3 p = transform().position();
    auto* torque = getComponent<eng::ConstantForce>();
    auto* magnus = getComponent<Magnus>();
    // Bounces with x within 0.1 of the centre, or with z < 0 and x > 0.1, match no case and leave
    // both components alone.
    if (p.z < 0 && p.x < -kSideBand) {
        if (torque) torque->relativeTorque = {};
        if (magnus) magnus->setEnabled(false);
    } else if (p.z > 0 && p.x < -kSideBand) {
        if (torque) torque->relativeTorque = {0, 0, kSideTorque};
        if (magnus) magnus->setEnabled(true);
    } else if (p.z > 0 && p.x > kSideBand) {
        if (auto* body = getComponent<eng::Rigidbody>()) body->setAngularVelocity({});
        if (torque) torque->relativeTorque = {};
    }
}
