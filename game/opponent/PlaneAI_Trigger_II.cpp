/*
 * Filters collisions down to the live ball and passes it to the shared return, which plays the hit
 * sound before aiming, stopping and launching.
 */
#include "game/opponent/PlaneAI_Trigger_II.h"

#include "game/core/PingPong_Behaviour_L.h"
#include "game/opponent/PlaneReturn.h"

void PlaneAI_Trigger_II::onCollisionEnter(const eng::Collision& c) {
    if (!plane_return::isLiveBall(c)) return;
    plane_return::returnWith(*c.gameObject, &PingPong_Behaviour_L::AcquireTargetMS, &PingPong_Behaviour_L::LaunchToMS, "PlaneAI_Trigger_II");
}
