#pragma once
/// Pieces of a match around the paddle: the swipe bar with the back court and lob mode, the
/// camera's field-of-view moves, the manual and semi-automatic pan buttons, and the touch
/// reminder with the tips button.
#include "engine/core/Scene.h"

namespace scenes::pieces {

/// Call after `createMatchFlow`: wires itself to the paddle, the maneuver plane, the court-mode
/// switches, the camera and the control-mode buttons by tag and name.
void createMatchControls(eng::Scene& scene, eng::GameObject& scoreCanvas);

}  // namespace scenes::pieces
