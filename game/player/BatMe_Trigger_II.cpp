/*
 * While allowed, wakes the opponent and then shoots the entering live ball. The flag starts false,
 * so both handlers do nothing until it is set from outside.
 */
#include "game/player/BatMe_Trigger_II.h"

#include "game/core/PingPong_Behaviour_SM.h"
#include "game/player/BatMeHits.h"

void BatMe_Trigger_II::awake() { s_collider = getComponent<eng::BoxCollider>(); }
void BatMe_Trigger_II::onTriggerEnter(eng::Collider& other) {
    if (!isAllowedToTrigger || !batme::isLiveBall(other)) return;
    batme::wakeOpponentByName();
    batme::shoot<PingPong_Behaviour_SM>(other.gameObject());
}
void BatMe_Trigger_II::onTriggerStay(eng::Collider& other) {
    if (isAllowedToTrigger && batme::isLiveBall(other)) batme::blockOwnCollider(*this, s_collider);
}
