#pragma once
#include "engine/core/Behaviour.h"

class DrillLauncher;

/// The shop's try-out feeds one ball at a time: while a ball is in play (under any of its
/// tags) the feeder's next launch waits, and comes one period after the rally has ended. A
/// feeder that threw on its clock alone would put a second ball on the table mid-rally.
class TryOutFeeder : public eng::Behaviour {
public:
    eng::Ref<DrillLauncher> launcher;

    void fixedUpdate() override;
};
