/*
 * Sets only _relaying, so the other four arming flags keep their state. A holder without the base
 * checker type, such as one with a variant, is left alone.
 */
#include "game/rally/Turn_On_Relaying_Again.h"

#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/player/BatMeHits.h"
#include "game/rally/Thrid_Collision_Checker.h"

void Turn_On_Relaying_Again::onTriggerEnter(eng::Collider& other) {
    if (!batme::isLiveBall(other)) return;
    eng::GameObject* holder = eng::GameObject::findWithTag(tags::kThirdCollisionChecker);
    if (auto* checker = holder ? holder->getComponent<Thrid_Collision_Checker>() : nullptr) checker->_relaying = true;
}
