#pragma once
/// A body moved by the physics world. Dynamic bodies are integrated every fixed step (0.02 s)
/// and write their pose back to the transform after it; kinematic bodies follow their
/// transform (or movePosition) and push dynamic ones.
///
/// Velocities set or forces added between steps take effect at the next step. Values that are
/// not finite are refused and logged: the body keeps its previous state.
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"

namespace eng {

class PhysicsWorld;

namespace detail {
struct BodyProxy;
struct PhysicsWorldImpl;
}

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    /// kg, > 0. Default 1.
    float mass() const { return mass_; }
    void setMass(float kg);
    /// Linear drag, 1/s, >= 0. Default 0.
    float drag() const { return drag_; }
    void setDrag(float drag);
    /// Angular drag, 1/s, >= 0. Default 0.05.
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    /// Angular speed limit, rad/s. Default 7.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radPerSecond);
    /// Default true.
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use);
    /// Default false. A kinematic body follows its transform and is not pushed.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic);
    /// Default Discrete.
    CollisionDetectionMode collisionDetectionMode() const { return ccdMode_; }
    void setCollisionDetectionMode(CollisionDetectionMode mode);
    /// Keeps the body from turning (angular velocity held at zero). Default false.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    /// World linear velocity, m/s.
    Vec3 velocity() const { return velocity_; }
    /// A non-finite velocity is refused (logged); the previous one is kept.
    void setVelocity(const Vec3& v);
    /// World angular velocity, rad/s (clamped to maxAngularVelocity).
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(const Vec3& w);

    /// World-space force or impulse through the centre of mass (see ForceMode).
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// As addForce, with the vector in the body's local frame.
    void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// World-space torque, N·m (or angular impulse / velocity change by mode).
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    /// Pose of the body (its object's world pose).
    Vec3 position() const;
    Quat rotation() const;
    /// Moves the body to `p` at the next step (kinematic bodies sweep there, pushing others).
    void movePosition(const Vec3& p);
    void moveRotation(const Quat& q);

    /// Resting bodies sleep until touched, woken or given a velocity.
    void wakeUp();
    void sleep();
    bool isSleeping() const;

protected:
    void onWorldEnable_() override;
    void onWorldDisable_() override;

private:
    friend struct detail::PhysicsWorldImpl;
    friend struct detail::BodyProxy;
    bool acceptVector_(const Vec3& v, const char* what) const;
    void pushSettings_();

    detail::BodyProxy* proxy_ = nullptr;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    bool sleepRequested_ = false;
    bool wakeRequested_ = false;
    CollisionDetectionMode ccdMode_ = CollisionDetectionMode::Discrete;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    // Pending for the next step: velocity changes (impulses) and accelerations (forces).
    Vec3 pendingDv_, pendingAccel_, pendingDw_, pendingAngAccel_;
    bool hasMoveTarget_ = false, hasRotateTarget_ = false;
    Vec3 moveTarget_;
    Quat rotateTarget_;
};

}  // namespace eng
