#pragma once
#include "engine/core/Behaviour.h"

/// The process-wide slow-motion switch; it survives scene changes. A behaviour only so that
/// a settings button can call `toggleSlowMotion` by name.
class slowMoMod : public eng::Behaviour {
public:
    /// 1: balls coming to the player are slowed down past z = -1; 0: never. 1 at process start.
    static inline int slowMotion = 1;

    slowMoMod();
    /// Flips `slowMotion` between 1 and 0.
    void toggleSlowMotion();
};
