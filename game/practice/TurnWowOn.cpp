#include "game/practice/TurnWowOn.h"

#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/player/PlayerBehaviourDetector.h"
#include "game/practice/MilestoneLabel.h"

void TurnWowOn::fixedUpdate() {
    eng::GameObject* go = eng::GameObject::findWithTag(tags::kPlayerBehaviourDetector);
    auto* detector = go ? go->getComponent<PlayerBehaviourDetector>() : nullptr;
    MilestoneLabelBase::showLabel(gameObject(), detector && detector->TopSpin);
}
