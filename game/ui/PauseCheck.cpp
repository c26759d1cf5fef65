/*
 * Reads the enclosing canvas's sorting order every frame and sets the game text canvas to the
 * opposite of paused.
 */
#include "game/ui/PauseCheck.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/Names.h"

void PauseCheck::update() {
    const auto* own = getComponentInParent<eng::Canvas>();
    // Other orders leave both the flag and the texts unchanged.
    if (!own || (own->sortingOrder != 1 && own->sortingOrder != 2)) return;
    pauseCheck = own->sortingOrder == 2;
    if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kGameTextII))
        if (auto* c = go->getComponent<eng::Canvas>()) c->setEnabled(!pauseCheck);
}
