/*
 * Reacts to the live ball hitting the plane by looking up both serve cubes by tag and clearing
 * their player-serve flags; other collisions leave the flags alone.
 */
#include "game/opponent/PlaneAI_Gen_Trig.h"

#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/opponent/PlaneReturn.h"
#include "game/opponent/ServiceCubeAITrigIServ.h"
#include "game/opponent/ServiceCubeMeTrigIServ.h"

namespace {
template <class Cube>
void disarm(const char* tag) {
    eng::GameObject* go = eng::GameObject::findWithTag(tag);
    // A missing object or component is skipped, so one absent cube does not keep the other from
    // being cleared.
    if (Cube* cube = go ? go->getComponent<Cube>() : nullptr) {
        cube->isAllowedToTriggerIServA = false;
        cube->isAllowedToTriggerIServB = false;
        cube->isAllowedToTriggerIServC = false;
    }
}
}  // namespace

void PlaneAI_Gen_Trig::onCollisionEnter(const eng::Collision& c) {
    if (!plane_return::isLiveBall(c)) return;
    disarm<ServiceCubeAITrigIServ>(tags::kServeTargetAIS);
    disarm<ServiceCubeMeTrigIServ>(tags::kServeTargetMS);
}
