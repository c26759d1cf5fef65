/*
 * Turns a control mode into scene state. A mode is mapped to its button object's name, the switch
 * of that mode is found on that object, and its apply writes the input flags, button visibility,
 * camera and holder rotation.
 */
#include "game/player/ControlModeSwitch.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "game/core/Names.h"

namespace {
void show(eng::GameObject* button, bool on) {
    if (button) button->setActive(on);
}
}  // namespace

void ControlModeSwitch::apply() {
    // At most one flag is true, so the modes exclude each other: SemiAuto gives false, true,
    // false, which shows pair II and hides pair I.
    const bool autoMode = mode_ == ControlMode::Auto;
    const bool semi = mode_ == ControlMode::SemiAuto;
    const bool manual = mode_ == ControlMode::Manual;
    if (InputControls4StadiumV* input = _inputControls5StadiumV.get()) {
        input->_autoControls = autoMode;
        input->_semiMannualControls = semi;
        input->_fullMannualControls = manual;
    } else {
        eng::Log::error("Control mode switch on \"", name(), "\": no paddle input; the mode flags stay as they were");
    }
    show(_buttonLeft_I.get(), manual);
    show(_buttonRight_I.get(), manual);
    show(_buttonLeft_II.get(), semi);
    show(_buttonRight_II.get(), semi);
    if (AutoCam* cam = _autoCam.get()) cam->setEnabled(autoMode);
    else eng::Log::error("Control mode switch on \"", name(), "\": no match camera to switch");
    if (eng::GameObject* holder = CameraHolder.get()) holder->transform().setRotation(eng::Quat::euler(0, 0, 0));
}

bool ControlModeSwitch::applyOn(const char* objectName, ControlMode mode) {
    eng::GameObject* go = eng::GameObject::find(objectName);
    if (!go) {
        eng::Log::error("Control mode ", static_cast<int>(mode), ": no active object \"", objectName, "\"");
        return false;
    }
    // An object may carry several switches, so the mode is compared and the first match is
    // applied.
    for (ControlModeSwitch* s : go->getComponents<ControlModeSwitch>())
        if (s->mode_ == mode) {
            s->apply();
            return true;
        }
    eng::Log::error("Control mode ", static_cast<int>(mode), ": \"", objectName, "\" has no switch for it");
    return false;
}

bool ControlModeSwitch::modeOf(int pref, ControlMode& mode) {
    // The range is checked before the cast: 1 to 3 pass, while 0 or 4 returns false and leaves the
    // caller's mode untouched.
    if (pref < static_cast<int>(ControlMode::Auto) || pref > static_cast<int>(ControlMode::Manual)) return false;
    mode = static_cast<ControlMode>(pref);
    return true;
}

const char* ControlModeSwitch::buttonObjectOf(ControlMode mode) {
    switch (mode) {
        case ControlMode::Auto: return objects::kBtnAuto;
        case ControlMode::SemiAuto: return objects::kBtnSemiAuto;
        case ControlMode::Manual: return objects::kBtnManual;
    }
    // Reached only for a value outside the three named modes, which a cast can produce.
    return objects::kBtnAuto;
}
