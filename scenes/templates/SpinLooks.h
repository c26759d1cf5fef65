#pragma once
/// The ball's printed mark (the spin view): a red band round the ball with two dark dots on it,
/// so a turn about any axis shows. A child of the ball whose rotation `SpinMark` drives.
#include "engine/core/Scene.h"

namespace scenes {

/// Adds the mark child (on the ball's layer) to `ball`; returns it.
eng::GameObject* createBallMark(eng::Scene& scene, eng::GameObject& ball);
/// The mark and `SpinMark` on a live ball.
void createSpinLooks(eng::Scene& scene, eng::GameObject& ball);

}  // namespace scenes
