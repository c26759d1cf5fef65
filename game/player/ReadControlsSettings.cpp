/*
 * Brings the scene in line with the stored control mode at start: it opens the pause menu, colours
 * the mode buttons, applies the mode through `ControlModeSwitch` and closes the menu. The look-ups
 * have to happen between opening and closing.
 */
#include "game/player/ReadControlsSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/player/ControlModeSwitch.h"
#include "game/player/CtrlsBttnColourChange.h"
#include "game/profile/PrefKeys.h"

namespace {
// A button that cannot be found is logged and skipped, so the others still get their colour.
void colour(ControlMode button, bool chosen) {
    const char* objectName = ControlModeSwitch::buttonObjectOf(button);
    eng::GameObject* go = eng::GameObject::find(objectName);
    CtrlsBttnColourChange* paint = go ? go->getComponent<CtrlsBttnColourChange>() : nullptr;
    if (!paint) {
        eng::Log::error("ReadControlsSettings: no active \"", objectName, "\" with a colour change");
        return;
    }
    if (chosen) paint->changeItsColourCyan();
    else paint->changeItsColourDarkGrey();
}
}  // namespace

void ReadControlsSettings::start() {
    eng::GameObject* menu = PauseMenu.get();
    // The mode buttons are found by name, which needs them active.
    if (menu) menu->setActive(true);
    else eng::Log::error("ReadControlsSettings on \"", name(), "\": no pause menu; looking for the buttons anyway");
    controlsPref = eng::Prefs::getInt(prefkeys::kControlsPref);
    ControlMode mode{};
    if (ControlModeSwitch::modeOf(controlsPref, mode)) {
        for (ControlMode b : {ControlMode::Auto, ControlMode::SemiAuto, ControlMode::Manual}) colour(b, b == mode);
        ControlModeSwitch::applyOn(ControlModeSwitch::buttonObjectOf(mode), mode);
    }
    // Outside the mode test, so the menu is hidden after an unusable stored value too.
    if (menu) menu->setActive(false);
}
