#pragma once
#include "engine/core/Scene.h"

namespace scenes {

/// The whole standard match "Stadium_V C7 B"; the legend scenes build it and add their own.
void buildStandardMatch(eng::Scene& scene);

}  // namespace scenes
