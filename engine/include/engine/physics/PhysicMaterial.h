#pragma once
/// Surface response of a collider. When two colliders touch, each value is the average of the
/// two materials.
namespace eng {

struct PhysicMaterial {
    /// 0 = no rebound, 1 = full rebound (restitution). Default 0.
    float bounciness = 0.0f;
    /// Coulomb friction coefficient, >= 0. Default 0.6.
    float friction = 0.6f;

    static constexpr PhysicMaterial make(float bounciness, float friction) { return {bounciness, friction}; }
    constexpr bool operator==(const PhysicMaterial&) const = default;
};

}  // namespace eng
