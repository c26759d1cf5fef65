#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

/// The point sound of a score panel, on a parent of each score display.
class Scoring_Sound : public eng::Behaviour {
public:
    /// The panel's sound source (set-up).
    eng::Ref<eng::AudioSource> AS;

    Scoring_Sound();
    /// Plays `AS`; called on the winning display's parents when a point is scored.
    void play_scoring_sound();
};
