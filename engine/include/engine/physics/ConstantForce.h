#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

/// Adds the same forces to the object's Rigidbody at every fixed step while enabled.
class ConstantForce : public Component {
public:
    ~ConstantForce() override;

    /// World force, N. Default zero.
    Vec3 force;
    /// Force in the body's local frame, N.
    Vec3 relativeForce;
    /// World torque, N·m.
    Vec3 torque;
    /// Torque in the body's local frame, N·m.
    Vec3 relativeTorque;

protected:
    void onWorldEnable_() override;
    void onWorldDisable_() override;

private:
    bool registered_ = false;
};

}  // namespace eng
