#pragma once
#include <string>

#include "assets/Models.h"
#include "engine/core/Scene.h"

namespace scenes {

/// A whole stadium match against an opponent of `look` (its meshes named after `lookName`):
/// the standard match, and under each legend scene's own pieces the legend matches.
void buildStadiumMatch(eng::Scene& scene, const assets::FigureLook& look, const std::string& lookName);
/// "Stadium_V C7 B", against the regular opponent.
void buildStandardMatch(eng::Scene& scene);

}  // namespace scenes
