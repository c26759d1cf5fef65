#pragma once
#include "game/player/ControlModeButton.h"

/// The manual mode button: `BtnManual` applies the mode and stores "controlsPref" = 3.
class btnManual : public ControlModeButton {
public:
    btnManual() : ControlModeButton(ControlMode::Manual) { TT_OP(btnManual, BtnManual); }

    void BtnManual() { choose(); }
};
