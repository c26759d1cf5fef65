/*
 * Copies the detector's TopSpin to this object's mesh or graphic on each fixed step; a missing
 * tagged object or detector counts as false and hides it.
 */
#include "game/practice/TurnWowOn.h"

#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/player/PlayerBehaviourDetector.h"
#include "game/practice/ShowMesh.h"

void TurnWowOn::fixedUpdate() {
    eng::GameObject* go = eng::GameObject::findWithTag(tags::kPlayerBehaviourDetector);
    auto* detector = go ? go->getComponent<PlayerBehaviourDetector>() : nullptr;
    practice::showMesh(&gameObject(), detector && detector->TopSpin);
}
