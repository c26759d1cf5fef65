#pragma once
/// Moves the lesson target "Plane_Target" (its own object) to the forehand or backhand side
/// every `period` seconds, which steers the player's aim in the target-plane lessons.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class Plane_Target_Shift_Pos : public eng::Behaviour {
public:
    /// Game time (seconds) after which the next move happens. Default 0.
    float nextActionTime = 0.0f;
    /// Seconds between moves. Default 4.
    float period = 4.0f;

    void fixedUpdate() override;

    static constexpr eng::Vec3 kForehandSpot{0.3754f, 0.913f, 0.9383f};
    static constexpr eng::Vec3 kBackhandSpot{-0.3754f, 0.913f, 0.9383f};
};
