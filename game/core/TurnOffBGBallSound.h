#pragma once
#include "engine/core/Behaviour.h"

class TuneDownBallSound;

/// For a button or an animation: silences the throw-in ball from the next tuning cycle on.
class TurnOffBGBallSound : public eng::Behaviour {
public:
    /// The tuning behaviour whose volume is set (set-up; the one on this object when empty).
    eng::Ref<TuneDownBallSound> tuneDownBallSound;

    TurnOffBGBallSound();
    void awake() override;
    /// Sets the tuning volume `ASVolume` to 0.
    void turnOffBallSound();
};
