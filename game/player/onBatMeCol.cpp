/*
 * Turns the paddle's box collider on; the trigger event and the registered operation both end in
 * enableBatCollider.
 */
#include "game/player/onBatMeCol.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Names.h"

onBatMeCol::onBatMeCol() { op(kOp, &onBatMeCol::enableBatCollider); }

void onBatMeCol::onTriggerEnter(eng::Collider& other) {
    if (other.compareTag(tags::kPingPongBall)) enableBatCollider();
}

void onBatMeCol::enableBatCollider() {
    // Looked up by tag on each call, so no reference to the paddle has to be kept valid between
    // calls.
    eng::GameObject* bat = eng::GameObject::findWithTag(tags::kPlayerBat);
    auto* box = bat ? bat->getComponent<eng::BoxCollider>() : nullptr;
    if (!box) {
        eng::Log::error("onBatMeCol: no box collider on \"", tags::kPlayerBat, "\"");
        return;
    }
    box->setEnabled(true);
}
