#pragma once
#include "game/player/ControlModeButton.h"

/// The semi-automatic mode button: `btnSemiAuto` applies the mode and stores "controlsPref" = 2.
class BtnSemiAuto : public ControlModeButton {
public:
    BtnSemiAuto() : ControlModeButton(ControlMode::SemiAuto) { TT_OP(BtnSemiAuto, btnSemiAuto); }

    void btnSemiAuto() { choose(); }
};
