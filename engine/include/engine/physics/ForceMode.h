#pragma once
/// How `Rigidbody::addForce` and friends interpret their vector.
namespace eng {

enum class ForceMode {
    Force,           ///< newtons, applied over the next fixed step (uses mass)
    Acceleration,    ///< m/s², applied over the next fixed step (ignores mass)
    Impulse,         ///< N·s, applied at once at the next step (uses mass)
    VelocityChange,  ///< m/s, applied at once at the next step (ignores mass)
};

}  // namespace eng
