#pragma once
/// What the three control-mode switches (`ControlsToAuto`, `ControlsToSemiAuto`,
/// `ControlsToMannual`) share: the fields the scene wires into each and the one table that
/// applies a mode. Each variant fixes its mode and offers its own operation.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/camera/AutoCam.h"
#include "game/player/InputControls4StadiumV.h"

/// The stored "controlsPref" numbers.
enum class ControlMode { Auto = 1, SemiAuto = 2, Manual = 3 };

class ControlModeSwitch : public eng::Behaviour {
public:
    /// The paddle input whose three mode flags are written (set-up).
    eng::Ref<InputControls4StadiumV> _inputControls5StadiumV;
    /// Extra on-screen buttons: the first pair is shown in the manual mode, the second in the
    /// semi-automatic one (set-up).
    eng::Ref<eng::GameObject> _buttonLeft_I;
    eng::Ref<eng::GameObject> _buttonRight_I;
    eng::Ref<eng::GameObject> _buttonLeft_II;
    eng::Ref<eng::GameObject> _buttonRight_II;
    /// The match camera's holder, turned back to Euler (0, 0, 0) by every mode (set-up).
    eng::Ref<eng::GameObject> CameraHolder;
    /// The match camera, enabled only in the automatic mode (set-up).
    eng::Ref<AutoCam> _autoCam;

    /// The mode this switch applies.
    ControlMode mode() const { return mode_; }
    /// Sets the mode flags, shows the mode's button pair (hides the others), enables or disables
    /// the match camera and resets the holder's rotation. Missing set-up objects are logged and
    /// skipped; the rest still applies.
    void apply();

    /// Applies the switch of `mode` on the active object named `objectName`; false (logged) when
    /// there is no such object or it carries no switch of that mode.
    static bool applyOn(const char* objectName, ControlMode mode);
    /// The mode of a stored "controlsPref" value, or false for any other value.
    static bool modeOf(int pref, ControlMode& mode);
    /// Name of the pause-menu button object of `mode` ("BtnAuto", "BtnSemiAuto", "BtnManual").
    static const char* buttonObjectOf(ControlMode mode);

protected:
    explicit ControlModeSwitch(ControlMode mode) : mode_(mode) {}

private:
    ControlMode mode_;
};
