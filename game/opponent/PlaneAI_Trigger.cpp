/*
 * Filters collisions down to the live ball and passes it to the shared return with the operations
 * for the player's half.
 */
#include "game/opponent/PlaneAI_Trigger.h"

#include "game/core/PingPong_Behaviour_T.h"
#include "game/opponent/PlaneReturn.h"

void PlaneAI_Trigger::onCollisionEnter(const eng::Collision& c) {
    if (!plane_return::isLiveBall(c)) return;
    plane_return::returnWith(*c.gameObject, &PingPong_Behaviour_T::AcquireTargetMS, &PingPong_Behaviour_T::LaunchToMS, "PlaneAI_Trigger");
}
