/*
 * Sends the live ball through the shared return only while armed; planeLobBranch arms it and
 * planeRallyBranch disarms it.
 */
#include "game/opponent/PlaneAI_Trigger_IV.h"

#include "game/core/PingPong_Behaviour_SM.h"
#include "game/opponent/PlaneReturn.h"

void PlaneAI_Trigger_IV::onCollisionEnter(const eng::Collision& c) {
    if (!isAllowedTrigger || !plane_return::isLiveBall(c)) return;
    plane_return::returnWith(*c.gameObject, &PingPong_Behaviour_SM::AcquireTargetMS, &PingPong_Behaviour_SM::LaunchToMS,
                             "PlaneAI_Trigger_IV");
}
