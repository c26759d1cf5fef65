/*
 * Applies the mode first and then stores it, whether or not a matching switch was found.
 */
#include "game/player/ControlModeButton.h"

#include "engine/core/Prefs.h"
#include "game/profile/PrefKeys.h"

void ControlModeButton::choose() {
    ControlModeSwitch::applyOn(ControlModeSwitch::buttonObjectOf(mode_), mode_);
    eng::Prefs::setInt(prefkeys::kControlsPref, static_cast<int>(mode_));
    eng::Prefs::save();
}
