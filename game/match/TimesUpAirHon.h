#pragma once
#include "engine/core/Behaviour.h"

/// Plays its horn once, the first frame its canvas is enabled.
class TimesUpAirHon : public eng::Behaviour {
public:
    /// The horn is still to play.
    bool PlayOnce = true;

    void update() override;
};
