/*
 * Replays the stored control mode on the settings screen at start by firing the matching button's
 * click handlers and then applying the mode directly. The panel is opened first, because the
 * button is looked up by path and must be active, and closed last.
 */
#include "game/player/ReadControlsSettings2.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"
#include "game/core/Names.h"
#include "game/player/ControlModeSwitch.h"
#include "game/profile/PrefKeys.h"

namespace {
const char* settingsButtonOf(ControlMode mode) {
    switch (mode) {
        case ControlMode::Auto: return objects::kSettingsModeButton1;
        case ControlMode::SemiAuto: return objects::kSettingsModeButton2;
        case ControlMode::Manual: return objects::kSettingsModeButton3;
    }
    // Reached only by a value outside the three enumerators; the first button is the fallback.
    return objects::kSettingsModeButton1;
}
}  // namespace

void ReadControlsSettings2::start() {
    eng::GameObject* panel = Panel2.get();
    if (panel) panel->setActive(true);
    else eng::Log::error("ReadControlsSettings2 on \"", name(), "\": no settings panel; looking for the buttons anyway");
    controlsPref = eng::Prefs::getInt(prefkeys::kControlsPref);
    ControlMode mode{};
    if (ControlModeSwitch::modeOf(controlsPref, mode)) {
        const char* path = settingsButtonOf(mode);
        eng::GameObject* go = eng::GameObject::find(path);
        if (eng::Button* button = go ? go->getComponent<eng::Button>() : nullptr) button->onClick.invoke();
        else eng::Log::error("ReadControlsSettings2: no active button \"", path, "\"");
        // Runs even when the button was not found, so a missing button costs the click but not the
        // mode.
        ControlModeSwitch::applyOn(ControlModeSwitch::buttonObjectOf(mode), mode);
    }
    if (panel) panel->setActive(false);
}
