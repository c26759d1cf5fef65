/*
 * While allowed, runs the plane's lob branch and makes the opponent follow before the ball is
 * lobbed.
 */
#include "game/player/BatMe_Trigger_IV.h"

#include "game/core/Names.h"
#include "game/core/PingPong_Behaviour_LMe.h"
#include "game/player/BatMeHits.h"

void BatMe_Trigger_IV::awake() { s_collider = getComponent<eng::BoxCollider>(); }
void BatMe_Trigger_IV::onTriggerEnter(eng::Collider& other) {
    if (!isAllowedToTrigger || !batme::isLiveBall(other)) return;
    // Looked up by tag on each hit, as this trigger holds no set-up reference to the plane.
    batme::planeLobBranch(eng::GameObject::findWithTag(tags::kPlaneAI));
    batme::opponentFollowNow();
    batme::shoot<PingPong_Behaviour_LMe>(other.gameObject());
}
void BatMe_Trigger_IV::onTriggerStay(eng::Collider& other) {
    if (isAllowedToTrigger && batme::isLiveBall(other)) batme::blockOwnCollider(*this, s_collider);
}
