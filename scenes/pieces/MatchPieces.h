#pragma once
/// Pieces of a match: the match manager with its ready button, service line, serve indicator,
/// game balls and result panels; the match camera's behaviours and animators; the control-mode
/// buttons; the stroke detector with its labels; the start-up switch.
#include "engine/core/Scene.h"

namespace scenes::pieces {

/// Everything the match flow needs around the rally. Call after the rally pieces (it wires
/// itself to the paddle, the launchers, the score displays and the camera by tag and name).
void createMatchFlow(eng::Scene& scene, eng::GameObject& scoreCanvas);

}  // namespace scenes::pieces
