/*
 * Disables the manager first, then the one renderer that the child search returns for the tagged
 * bat; either step is skipped when its object is not found.
 */
#include "game/rally/DisableInvisibleManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/core/Names.h"

DisableInvisibleManager::DisableInvisibleManager() { TT_OP(DisableInvisibleManager, DisableBatInvisibleManager); }

void DisableInvisibleManager::DisableBatInvisibleManager() {
    if (auto* manager = BatInvisibleScript.get()) manager->setEnabled(false);
    if (eng::GameObject* bat = eng::GameObject::findWithTag(tags::kPlayerBat))
        if (auto* mesh = bat->getComponentInChildren<eng::Renderer>(true)) mesh->setEnabled(false);
}
