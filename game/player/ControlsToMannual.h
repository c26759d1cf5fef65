#pragma once
#include "game/player/ControlModeSwitch.h"

/// The manual mode ("BtnManual"): the first button pair, camera by hand.
class ControlsToMannual : public ControlModeSwitch {
public:
    ControlsToMannual() : ControlModeSwitch(ControlMode::Manual) { TT_OP(ControlsToMannual, changeControlsToMannual); }

    void changeControlsToMannual() { apply(); }
};
