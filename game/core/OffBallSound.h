#pragma once
#include "engine/core/Behaviour.h"

/// For a button or an animation: mutes and unmutes the serve throw-in ball's sound.
class OffBallSound : public eng::Behaviour {
public:
    /// Seconds before trying again when no throw-in ball exists yet.
    static constexpr float kRetryDelay = 2.0f;

    OffBallSound();
    /// Mutes the sound of the object tagged "PPBall_ThrowIn"; without one, tries again in 2 s.
    void offBallSound();
    /// Unmutes it.
    void backOnBallSound();
};
