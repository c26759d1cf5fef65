#include "scenes/pieces/ServicePieces.h"

#include "game/core/Names.h"
#include "game/services/AdsManager.h"

namespace scenes::pieces {

eng::GameObject* createAdsManager(eng::Scene& scene) {
    eng::GameObject* go = scene.createGameObject("AdsManager");
    go->setTag(tags::kAdsManager);
    go->addComponent<AdsManager>();
    return go;
}

void createMatchServices(eng::Scene& scene) { createAdsManager(scene); }

}  // namespace scenes::pieces
