#pragma once
/// The pause menu of a play scene: the pause button (top right; Escape and the device back key
/// press it) and "Pause_Canvas" with the control-mode buttons of "PauseMenu", "Resume" (Escape
/// again) and "Home".
#include "engine/core/Scene.h"

namespace scenes::pieces {

/// Call after the match flow (it moves the existing "PauseMenu" onto its own canvas and wires
/// itself to the paddle input by tag and the game speed by name).
void createPauseMenu(eng::Scene& scene);

}  // namespace scenes::pieces
