#pragma once
/// The stroke detector ("PlayerBehaviourDetector") with its three floating labels, for any scene
/// where the player returns balls (match, lessons, warm-up, the shop's try-out).
#include "engine/core/Scene.h"

namespace scenes::pieces {

/// The detector reads the paddle holder (tag "Player_Bat_Holder") and the depth markers, which
/// must exist; the labels go on `ui` (a canvas or a panel) in `labelColor`, hidden until a stroke.
eng::GameObject* createStrokeDetector(eng::Scene& scene, eng::Transform& ui, eng::Color labelColor = eng::Color::white());

}  // namespace scenes::pieces
