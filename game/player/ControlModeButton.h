#pragma once
/// What the three mode buttons (`BtnAuto`, `BtnSemiAuto`, `btnManual`) share: a press applies the
/// mode of its pause-menu button object and remembers it in "controlsPref".
#include "engine/core/Behaviour.h"
#include "game/player/ControlModeSwitch.h"

class ControlModeButton : public eng::Behaviour {
public:
    ControlMode mode() const { return mode_; }
    /// Applies the mode on its button object, stores "controlsPref" and flushes the stored
    /// preferences, so the choice survives a crash as well as a normal exit.
    void choose();

protected:
    explicit ControlModeButton(ControlMode mode) : mode_(mode) {}

private:
    ControlMode mode_;
};
