#pragma once
#include "engine/core/Behaviour.h"
#include "game/profile/Day.h"

/// Shows the claimed mark of every box (objects tagged "Claimed") whose `Day.day` is 1.
class Claimed : public eng::Behaviour {
public:
    /// The last `Day` looked at.
    eng::Ref<Day> script;

    Claimed();
    void DimClaimedDayBox();
};
