#pragma once
#include "engine/core/Behaviour.h"

/// Keeps the serve throw-in ball's sound at a set volume, once per cycle; can silence it.
class TuneDownBallSound : public eng::Behaviour {
public:
    /// Volume given to the throw-in ball's sound, 0..1 (set-up).
    float ASVolume = 0.2f;
    /// The volume has been applied in this cycle.
    bool tuned = false;

    /// Seconds before trying again when no throw-in ball exists yet.
    static constexpr float kRetryDelay = 1.0f;

    TuneDownBallSound();
    void update() override;
    /// Volume 0 now; without a throw-in ball, tries again in 1 s.
    void turnOff();
    /// Starts a new cycle: the next frame applies `ASVolume` again.
    void turnOn();
};
