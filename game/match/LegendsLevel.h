#pragma once
#include "engine/core/Behaviour.h"

/// The rung a legend scene stands for (on the object tagged "LegendsLevel"): winning it while
/// `LegendsUnlocked` equals this opens the next rung.
class LegendsLevel : public eng::Behaviour {
public:
    int legendsLevel = 0;

    /// Names the legend in the run report.
    void awake() override;
    /// The `LegendsLevel` of the loaded scene, or nullptr.
    static LegendsLevel* find();
};
