#pragma once
/// The switches of the game's own additions, read from the settings file when a scene is built.
#include "engine/services/Settings.h"

namespace extras {

inline bool instantReplayOn() { return eng::Settings::getSwitch(eng::Settings::kInstantReplay, true); }
inline bool matchStatisticsOn() { return eng::Settings::getSwitch(eng::Settings::kMatchStatistics, true); }
inline bool spinViewOn() { return eng::Settings::getSwitch(eng::Settings::kSpinView, true); }
inline bool leftHandedOn() { return eng::Settings::getSwitch(eng::Settings::kLeftHanded, false); }

}  // namespace extras
