/*
 * Looks up the scene marker by tag on each call, without keeping the result.
 */
#include "game/core/What_Scene_Is_This.h"

#include "engine/core/GameObject.h"
#include "game/core/Names.h"

What_Scene_Is_This* What_Scene_Is_This::find() {
    eng::GameObject* go = eng::GameObject::findWithTag(tags::kWhatScene);
    return go ? go->getComponent<What_Scene_Is_This>() : nullptr;
}
