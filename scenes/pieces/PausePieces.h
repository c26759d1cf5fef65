#pragma once
/// The pause menu of a play scene: the pause button (top right; Escape and the device back key
/// press it) and "Pause_Canvas" with the control-mode buttons of "PauseMenu", "Resume" (Escape
/// again) and "Home".
#include "engine/core/Scene.h"

namespace eng {
class Button;
}

namespace scenes::pieces {

/// Call after the match flow (it moves the existing "PauseMenu" onto its own canvas and wires
/// itself to the paddle input by tag and the game speed by name).
void createPauseMenu(eng::Scene& scene);

/// The same menu opened by a pause button the scene has made itself, on its own canvas tagged
/// "PauseCanvas" (a lesson's "PauseCanvas/BtnPause", which the lesson switches on and off);
/// the menu's canvas is drawn at `order`. `practiceClock`: the scene has a lesson's clock, whose
/// ticking the pause holds.
void createPauseMenu(eng::Scene& scene, eng::Button& pauseButton, int order, bool practiceClock);

}  // namespace scenes::pieces
