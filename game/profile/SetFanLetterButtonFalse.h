#pragma once
#include "game/profile/FanLetterButtonState.h"

/// Turns the fan letter off once collected; `Reset` offers it again.
class SetFanLetterButtonFalse : public FanLetterButtonState {
public:
    SetFanLetterButtonFalse();
    void awake() override { Reset(); }
    void setFanLetterButtonFalseIfCollected();
    void Reset();
};
