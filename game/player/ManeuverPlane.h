#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Math.h"

/// The player's maneuver plane: the invisible surface the finger's ray meets, a flat plane whose
/// surface normal is its local +y. Its operations put it at the fixed court poses (world
/// position, Euler degrees).
class ManeuverPlane : public eng::Behaviour {
public:
    struct Pose {
        eng::Vec3 position;
        eng::Vec3 euler;
    };
    /// Back court, lobs: tilted up towards the player.
    static constexpr Pose kLobPose{{0.22f, 1.22f, -2.81f}, {239.545f, 180.0f, -180.0f}};
    /// Front court, rallies: the identity, a horizontal surface at y = 1.156.
    static constexpr Pose kRallyPose{{0.219f, 1.156f, -2.43f}, {180.0f, 180.0f, -180.0f}};
    /// Smash: horizontal, higher and nearer the net.
    static constexpr Pose kSmashPose{{0.22f, 1.33f, -2.33f}, {180.0f, 180.0f, -180.0f}};
    /// Collider of the plane built by `create`, metres (x, thickness, z): wide enough that the
    /// finger reaches every location and depth band from the rally pose.
    static constexpr eng::Vec3 kColliderSize{5.0f, 0.01f, 4.0f};

    ManeuverPlane();
    /// Nothing collides with the plane's layer; only the finger's ray (which reads no layer
    /// table) meets it.
    void awake() override;

    void maneuverPlaneLB();
    void maneuverPlaneRA();
    void maneuverPlaneSM();

    /// Puts the plane at `pose`.
    void place(const Pose& pose);
    /// Builds the plane object at the rally pose: a thin trigger box on `layers::kManeuverPlane`
    /// whose top face is the plane's surface.
    static eng::GameObject* create(eng::Scene& scene, eng::Transform* parent = nullptr);
};
