#pragma once
/// The stroke detector ("PlayerBehaviourDetector") with its three floating labels, for any scene
/// where the player returns balls (the shop's try-out; the match builds its own copy today).
#include "engine/core/Scene.h"

namespace scenes::pieces {

/// The detector reads the paddle holder (tag "Player_Bat_Holder") and the depth markers, which
/// must exist; the labels go on `ui` (a canvas or a panel), hidden until a stroke.
eng::GameObject* createStrokeDetector(eng::Scene& scene, eng::Transform& ui);

}  // namespace scenes::pieces
