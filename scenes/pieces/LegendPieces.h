#pragma once
/// What a legend scene adds to the standard match: the scene kind and rung, the legend's look
/// and name banner, the entry canvas with its start button, the entry cut-scene with its versus
/// picture, flags and skip button, the cheering labels and the fire of long rallies.
#include <string>

#include "engine/core/Scene.h"
#include "game/match/LegendsLadder.h"

namespace scenes::pieces {

/// The sprite path of legend picture 0..5.
std::string legendPortrait(int picture);

/// Turns a standard match built in `scene` into the match against `rung`. Call after the whole
/// standard match is built (it finds its pieces by tag and name).
void createLegendMatch(eng::Scene& scene, const legends::Rung& rung);

}  // namespace scenes::pieces
