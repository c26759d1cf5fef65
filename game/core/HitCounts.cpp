/*
 * Keeps two counts of paddle contacts, one on the ball and one on the scene's hit counter.
 * Creating a ball clears the shared one, and an accepted contact raises both; the ball's own count
 * rises even without a display.
 */
#include "game/core/HitCounts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Names.h"
#include "game/player/BatMe_Trigger_III.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/practice/HitCountDisplay.h"

void HitCounts::awake() {
    Rb = getComponent<eng::Rigidbody>();
    if (::HitCountDisplay* counter = ::HitCountDisplay::find()) counter->HitCounts = 0;
}

void HitCounts::onTriggerEnter(eng::Collider& other) {
    const eng::GameObject& go = other.gameObject();
    if (!go.compareTag(tags::kPlayerBat) && !go.compareTag(tags::kIbs)) return;
    if (!hitTriggerArmed(go)) return;
    ++hitCounts;
    if (::HitCountDisplay* counter = ::HitCountDisplay::find()) ++counter->HitCounts;
}

bool HitCounts::hitTriggerArmed(const eng::GameObject& paddle) {
    auto* rally = paddle.getComponent<BatMe_Trigger_III>();
    auto* rallyWL = paddle.getComponent<BatMe_Trigger_III_WL>();
    // One armed component is enough; a paddle carrying neither is not counted.
    return (rally && rally->isAllowedToTrigger) || (rallyWL && rallyWL->isAllowedToTrigger);
}
