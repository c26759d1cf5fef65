#pragma once
#include "game/player/ControlModeSwitch.h"

/// The semi-automatic mode ("BtnSemiAuto"): the second button pair, camera by hand.
class ControlsToSemiAuto : public ControlModeSwitch {
public:
    ControlsToSemiAuto() : ControlModeSwitch(ControlMode::SemiAuto) { TT_OP(ControlsToSemiAuto, changeControlsToSemiAuto); }

    void changeControlsToSemiAuto() { apply(); }
};
