/*
 * Compares the paddle's z with the line every frame: -1.4 forbids the trigger, -1.6 allows it, and
 * -1.5 keeps the last setting.
 */
#include "game/rally/OffColliderAtFront.h"

#include "engine/core/GameObject.h"
#include "game/player/BatMe_Trigger_III.h"

void OffColliderAtFront::update() {
    auto* trigger = getComponent<BatMe_Trigger_III>();
    if (!trigger || !BatMeTransform) return;
    float z = BatMeTransform->position().z;
    if (z > kFrontLine) trigger->isAllowedToTrigger = false;
    else if (z < kFrontLine) trigger->isAllowedToTrigger = true;
}
