#pragma once
/// The opponent serves type A: enables `BallLaunchEmptyA`, disables `BallLaunchEmptyB`. Called by a button.
#include "game/opponent/ServiceTypeSwitch.h"

class SetServiceTypeA : public ServiceTypeSwitch<true, false> {
public:
    /// Registers "setServiceTypeA".
    SetServiceTypeA() { TT_OP(SetServiceTypeA, setServiceTypeA); }
    void setServiceTypeA() { apply("SetServiceTypeA.setServiceTypeA"); }
};
