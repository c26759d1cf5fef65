#pragma once
/// The services around the game: the ads manager, the sponsor's banner canvas, 3D plane and
/// confirmation, the rating prompt with its star picker, the first-launch consent canvas, the
/// support link and the scrolling message board. Each builder is self-contained: it creates
/// its objects (and the country detection or canvas toggler it needs, when the scene has none)
/// so a menu calls it from one place.
#include "engine/core/Scene.h"

namespace scenes::pieces {

/// "AdsManager" with its `AdsManager` (banner in the standard match, between-games video).
eng::GameObject* createAdsManager(eng::Scene& scene);
/// What the standard match carries of the services: the ads manager and the message board.
void createMatchServices(eng::Scene& scene);

}  // namespace scenes::pieces
