/*
 * Chooses the destination when the load asks for it, so a later label change counts, and home wins
 * over screenName.
 */
#include "game/ui/SceneChange.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"

bool SceneChange::goesHome() const {
    if (compareTag(tags::kReturn)) return true;
    const eng::Text* label = gameObject().getComponentInChildren<eng::Text>(true);
    return label && (label->text == buttontexts::kExit || label->text == buttontexts::kReturn);
}

std::string SceneChange::destination() const { return goesHome() ? std::string(scenes::kStartMenu) : screenName; }
