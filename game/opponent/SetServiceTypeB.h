#pragma once
/// The opponent serves type B: enables `BallLaunchEmptyB`, disables `BallLaunchEmptyA`. Called by a button.
#include "game/opponent/ServiceTypeSwitch.h"

class SetServiceTypeB : public ServiceTypeSwitch<false, true> {
public:
    /// Registers "setServiceTypeB".
    SetServiceTypeB() { TT_OP(SetServiceTypeB, setServiceTypeB); }
    void setServiceTypeB() { apply("SetServiceTypeB.setServiceTypeB"); }
};
