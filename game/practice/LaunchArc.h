#pragma once
/// The two throws every `BallLaunchEmpty…` launcher makes: the flat throw measured from a
/// reference point, and the angled drill throw. Both turn the launcher to face the landing spot
/// (brought to the launcher's height) and solve with ShotSolver. An unreachable landing spot
/// (no solution) skips the throw with one log line: no ball is made and no velocity is set.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"

class LaunchArc {
public:
    /// Log text written (with the launcher and the values) when a throw is skipped.
    static constexpr std::string_view kSkipLog = "landing spot unreachable, launch skipped";

    /// Flat throw: speed D / T with H = reference.y − landing.y, D the horizontal distance from
    /// the reference to the landing spot and T = √(H / 4.9), along the launcher's forward axis
    /// (no upward part). Makes a copy of `prefab` (gravity on) at the launcher's pose and gives
    /// it the velocity. Returns the new ball, or null when skipped (H ≤ 0, no template).
    static eng::GameObject* throwFlat(eng::GameObject& launcher, const eng::Vec3& reference,
                                      const eng::Vec3& landing, const eng::Prefab& prefab, std::string_view who);

    /// Angled drill velocity in world space at the elevation whose tangent is `tanTheta`, with
    /// the height difference taken as launcher.y − landing.y (the launcher's height above the
    /// spot) under the physics gravity. Turns the launcher; false (launcher untouched, one log
    /// line) without a solution.
    static bool angledVelocity(eng::GameObject& launcher, const eng::Vec3& landing, float tanTheta,
                               std::string_view who, eng::Vec3& velocity);

    /// Angled drill throw onto a new copy of `prefab` (gravity on) at the launcher's pose.
    /// Returns the new ball, or null when skipped.
    static eng::GameObject* throwAngled(eng::GameObject& launcher, const eng::Vec3& landing, float tanTheta,
                                        const eng::Prefab& prefab, std::string_view who);

    /// The first rigid body of a new ball's tree (root first), or null.
    static eng::Rigidbody* bodyOf(eng::GameObject& ball);
};
