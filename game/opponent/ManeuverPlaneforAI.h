#pragma once
/// Places the opponent's return plane in its rally or smash pose (world position and Euler
/// angles, degrees). The plane is a flat surface whose normal is its local +y.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class ManeuverPlaneforAI : public eng::Behaviour {
public:
    /// Registers "maneuverPlaneAISM" and "maneuverPlaneAIRA".
    ManeuverPlaneforAI();

    /// Smash pose: (-0.14, 1.74, 1.18), Euler (165.16, 182.64, 0).
    void maneuverPlaneAISM();
    /// Rally pose: (-0.08, 1.4, 2.47), Euler (100.94, 182.64, 0).
    void maneuverPlaneAIRA();

    static constexpr eng::Vec3 kSmashPosition{-0.14f, 1.74f, 1.18f};
    static constexpr eng::Vec3 kSmashEuler{165.16f, 182.64f, 0.0f};
    static constexpr eng::Vec3 kRallyPosition{-0.08f, 1.4f, 2.47f};
    static constexpr eng::Vec3 kRallyEuler{100.94f, 182.64f, 0.0f};
};
