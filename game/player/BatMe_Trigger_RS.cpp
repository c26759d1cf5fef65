/*
 * Returns each entering live ball without any permission flag or opponent call, and blocks its own
 * collider while the ball stays inside.
 */
#include "game/player/BatMe_Trigger_RS.h"

#include "game/core/PingPong_Behaviour_RS.h"
#include "game/player/BatMeHits.h"

void BatMe_Trigger_RS::awake() { s_collider = getComponent<eng::BoxCollider>(); }
void BatMe_Trigger_RS::onTriggerEnter(eng::Collider& other) {
    if (!batme::isLiveBall(other)) return;
    batme::shoot<PingPong_Behaviour_RS>(other.gameObject());
}
void BatMe_Trigger_RS::onTriggerStay(eng::Collider& other) {
    if (batme::isLiveBall(other)) batme::blockOwnCollider(*this, s_collider);
}
