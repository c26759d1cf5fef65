#pragma once
#include "game/player/ControlModeButton.h"

/// The automatic mode button: `btnAuto` applies the mode and stores "controlsPref" = 1.
class BtnAuto : public ControlModeButton {
public:
    BtnAuto() : ControlModeButton(ControlMode::Auto) { TT_OP(BtnAuto, btnAuto); }

    void btnAuto() { choose(); }
};
