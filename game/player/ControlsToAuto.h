#pragma once
#include "game/player/ControlModeSwitch.h"

/// The automatic mode ("BtnAuto"): the match camera turns by itself, no extra buttons shown.
class ControlsToAuto : public ControlModeSwitch {
public:
    ControlsToAuto() : ControlModeSwitch(ControlMode::Auto) { TT_OP(ControlsToAuto, changeControlsToAuto); }

    void changeControlsToAuto() { apply(); }
};
