/*
 * When the live ball enters, clears both trigger flags on each of the two serve cubes. The cubes
 * are looked up by tag on every contact, and a missing object or component is skipped.
 */
#include "game/player/BatMe_Gen_Trigger.h"

#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/opponent/ServiceCubeAITrig.h"
#include "game/opponent/ServiceCubeMeTrig.h"
#include "game/player/BatMeHits.h"

namespace {
template <class Cube>
void disarm(const char* tag) {
    eng::GameObject* go = eng::GameObject::findWithTag(tag);
    if (Cube* cube = go ? go->getComponent<Cube>() : nullptr) {
        cube->isAllowedToTrigger = false;
        cube->isAllowedToTriggerB = false;
    }
}
}  // namespace

void BatMe_Gen_Trigger::onTriggerEnter(eng::Collider& other) {
    if (!batme::isLiveBall(other)) return;
    disarm<ServiceCubeAITrig>(tags::kServeTargetAIS);
    disarm<ServiceCubeMeTrig>(tags::kServeTargetMS);
}
