#pragma once
#include "game/profile/FanLetterButtonState.h"

/// The fan letter's button by `collected`: 1 off, 0 on, anything else unchanged.
class ButtonFanLetterOnOff : public FanLetterButtonState {
public:
    ButtonFanLetterOnOff();
    void buttonFanLetterOnOff();
};
