/*
 * Wakes the opponent and then stops the live ball on entry; while the ball stays inside, the
 * collider taken in awake is blocked.
 */
#include "game/player/BatMe_Trigger.h"

#include "game/player/BatMeHits.h"

void BatMe_Trigger::awake() { s_collider = getComponent<eng::BoxCollider>(); }
void BatMe_Trigger::onTriggerEnter(eng::Collider& other) {
    if (!batme::isLiveBall(other)) return;
    batme::wakeOpponentByName();
    batme::stopBall(other.gameObject());
}
void BatMe_Trigger::onTriggerStay(eng::Collider& other) {
    if (batme::isLiveBall(other)) batme::blockOwnCollider(*this, s_collider);
}
