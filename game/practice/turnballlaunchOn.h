#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/practice/BallLaunchEmpty_Open.h"

/// Starts the open-play feeder 3 s after this behaviour starts.
class turnballlaunchOn : public eng::Behaviour {
public:
    /// The feeder to enable (set-up).
    eng::Ref<BallLaunchEmpty_Open> _openLaunchScript;

    turnballlaunchOn();
    void start() override;
    /// Enables `_openLaunchScript`.
    void SetItUp();
};
