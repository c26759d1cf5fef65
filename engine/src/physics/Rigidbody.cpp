/*
 * Checks and stores what scripts ask of a rigid body, and leaves most of it for the physics step
 * to apply. Settings such as mass, drag and kinematic mode are stored and then pushed by
 * refreshing the colliders of the object's tree. Velocities, forces and torques only change fields
 * here: forces add up in pending accelerations and pending velocity changes, along with a wake
 * request. Gravity and wakeUp() also act on the Bullet body at once, if there is one. The proxy
 * exists only while a world knows the body, so each use of it is guarded.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "PhysicsWorldImpl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
// Null covers both a body outside the world and one with no driving collider.
btRigidBody* rigidOf(detail::BodyProxy* p) { return p ? p->rigid() : nullptr; }

bool validScalar(float v, float lo, const char* what, const Rigidbody& rb) {
    // The finite test is needed for infinity, which would pass the lower bound; NaN fails both.
    if (std::isfinite(v) && v >= lo) return true;
    Log::error("Rigidbody ", rb.name(), ": ", what, " ", v, " refused");
    return false;
}
}  // namespace

Rigidbody::~Rigidbody() {
    if (proxy_) proxy_->world->removeBody(*this);
}

// Refuses the whole vector if one component is NaN or infinite, because a single bad value would
// spread through the velocity sums into the pose.
bool Rigidbody::acceptVector_(const Vec3& v, const char* what) const {
    if (v.isFinite()) return true;
    Log::error("Rigidbody ", name(), ": non-finite ", what, " (", v.x, ", ", v.y, ", ", v.z,
               ") not applied; keeping velocity (", velocity_.x, ", ", velocity_.y, ", ", velocity_.z, ")");
    return false;
}

void Rigidbody::pushSettings_() {
    // Without a proxy the new value just waits in its field.
    if (proxy_) proxy_->world->refreshTree(gameObject());
}

void Rigidbody::setMass(float kg) {
    // The lower bound keeps mass above zero, which addForce() and addTorque() divide by.
    if (!validScalar(kg, 1e-7f, "mass", *this)) return;
    mass_ = kg;
    pushSettings_();
}

void Rigidbody::setDrag(float drag) {
    if (!validScalar(drag, 0.0f, "drag", *this)) return;
    drag_ = drag;
    pushSettings_();
}

void Rigidbody::setAngularDrag(float drag) {
    if (!validScalar(drag, 0.0f, "angular drag", *this)) return;
    angularDrag_ = drag;
    pushSettings_();
}

void Rigidbody::setMaxAngularVelocity(float radPerSecond) {
    if (!validScalar(radPerSecond, 0.0f, "max angular velocity", *this)) return;
    maxAngularVelocity_ = radPerSecond;
    // A lower limit also applies to the spin already stored: with a limit of 7, (0, 10, 0) becomes
    // (0, 7, 0).
    if (angularVelocity_.magnitude() > radPerSecond) angularVelocity_ = angularVelocity_.normalized() * radPerSecond;
}

void Rigidbody::setUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    if (btRigidBody* r = rigidOf(proxy_)) {
        // Written straight to Bullet, so no rebuild is needed. A kinematic body gets zero gravity
        // whatever the flag says.
        r->setGravity(use && !isKinematic_ ? btVector3(proxy_->world->gravity.x, proxy_->world->gravity.y, proxy_->world->gravity.z)
                                           : btVector3(0, 0, 0));
        // Bullet does not move a sleeping body, so without this one at rest would not start to
        // fall.
        r->activate(true);
    }
}

void Rigidbody::setIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    pushSettings_();
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
    if (ccdMode_ == mode) return;
    ccdMode_ = mode;
    pushSettings_();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    if (freezeRotation_ == freeze) return;
    freezeRotation_ = freeze;
    // Drops the current spin, so lifting the freeze later does not bring it back.
    if (freeze) angularVelocity_ = Vec3{};
    pushSettings_();
}

void Rigidbody::setVelocity(const Vec3& v) {
    if (!acceptVector_(v, "velocity")) return;
    velocity_ = v;
    // The wake and sleep requests exclude each other; whichever call comes last wins.
    wakeRequested_ = true;
    sleepRequested_ = false;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (!acceptVector_(w, "angular velocity")) return;
    angularVelocity_ = w.magnitude() > maxAngularVelocity_ ? w.normalized() * maxAngularVelocity_ : w;
    wakeRequested_ = true;
    sleepRequested_ = false;
}

// Force and Acceleration add to an acceleration, Impulse and VelocityChange to a direct change of
// velocity. With mass 2, a vector of (10, 0, 0) adds 5 as Force or Impulse and 10 as the other
// two. Mass is read now, so a later setMass() does not rescale what is already queued.
void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (!acceptVector_(force, "force")) return;
    switch (mode) {
        case ForceMode::Force: pendingAccel_ += force / mass_; break;
        case ForceMode::Acceleration: pendingAccel_ += force; break;
        case ForceMode::Impulse: pendingDv_ += force / mass_; break;
        case ForceMode::VelocityChange: pendingDv_ += force; break;
    }
    wakeRequested_ = true;
    sleepRequested_ = false;
}

void Rigidbody::addRelativeForce(const Vec3& force, ForceMode mode) {
    // Checked before rotating so that the log shows the caller's own local values.
    if (!acceptVector_(force, "relative force")) return;
    addForce(transform().rotation() * force, mode);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
    if (!acceptVector_(torque, "torque")) return;
    // Torque and angular impulse act through the inertia of the collider's shape; a body without
    // collider counts as a solid sphere of 0.5 m radius.
    auto throughInertia = [&](const Vec3& t) {
        if (btRigidBody* r = rigidOf(proxy_); r && !isKinematic_) {
            btVector3 a = r->getInvInertiaTensorWorld() * btVector3(t.x, t.y, t.z);
            return Vec3{static_cast<float>(a.x()), static_cast<float>(a.y()), static_cast<float>(a.z())};
        }
        // A solid sphere has inertia 0.4 * m * r * r, which is 0.1 * m at r = 0.5. With mass 2, a
        // torque of 1 gives 5 rad/s². Kinematic bodies take this path too.
        return t / (0.1f * mass_);
    };
    switch (mode) {
        case ForceMode::Force: pendingAngAccel_ += throughInertia(torque); break;
        case ForceMode::Acceleration: pendingAngAccel_ += torque; break;
        case ForceMode::Impulse: pendingDw_ += throughInertia(torque); break;
        case ForceMode::VelocityChange: pendingDw_ += torque; break;
    }
    wakeRequested_ = true;
    sleepRequested_ = false;
}

void Rigidbody::addRelativeTorque(const Vec3& torque, ForceMode mode) {
    if (!acceptVector_(torque, "relative torque")) return;
    addTorque(transform().rotation() * torque, mode);
}

// Reports a pending kinematic target first, so several relative moves made before it is applied
// add up instead of overwriting each other.
Vec3 Rigidbody::position() const { return hasMoveTarget_ ? moveTarget_ : transform().position(); }
Quat Rigidbody::rotation() const { return hasRotateTarget_ ? rotateTarget_ : transform().rotation(); }

void Rigidbody::movePosition(const Vec3& p) {
    if (!acceptVector_(p, "position")) return;
    // A kinematic body only records its target here, while other bodies are moved at once through
    // the transform.
    if (isKinematic_) {
        moveTarget_ = p;
        hasMoveTarget_ = true;
    } else {
        transform().setPosition(p);
    }
}

void Rigidbody::moveRotation(const Quat& q) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) {
        Log::error("Rigidbody ", name(), ": non-finite rotation refused");
        return;
    }
    if (isKinematic_) {
        rotateTarget_ = q.normalized();
        hasRotateTarget_ = true;
    } else {
        transform().setRotation(q.normalized());
    }
}

void Rigidbody::wakeUp() {
    wakeRequested_ = true;
    sleepRequested_ = false;
    if (btRigidBody* r = rigidOf(proxy_)) r->activate(true);
}

void Rigidbody::sleep() {
    sleepRequested_ = true;
    wakeRequested_ = false;
    // Clears the stored motion at once; the request alone already makes isSleeping() return true.
    velocity_ = angularVelocity_ = Vec3{};
}

bool Rigidbody::isSleeping() const {
    if (sleepRequested_) return true;
    btRigidBody* r = rigidOf(proxy_);
    // Only a fully sleeping island counts. Without a Bullet body, just the request can make this
    // true.
    return r && r->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::onWorldEnable_() {
    if (Engine::exists()) Engine::get().module<PhysicsWorld>().impl().addBody(*this);
}

void Rigidbody::onWorldDisable_() {
    // Uses the proxy's own world, so this works without asking Engine for the module.
    if (proxy_) proxy_->world->removeBody(*this);
}

}  // namespace eng
