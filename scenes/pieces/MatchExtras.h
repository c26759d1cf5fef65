#pragma once
/// The game's own additions to every match scene (the standard match and the legends), each
/// switched by its setting: the match statistics with the result panels' "Stats" page, and the
/// instant replay with its button on the score board and its side camera. Called once the match
/// flow (result panels, manager) is built.
#include "engine/core/Scene.h"

namespace scenes::pieces {

void createMatchExtras(eng::Scene& scene, eng::GameObject& scoreCanvas);

}  // namespace scenes::pieces
