/*
 * Lets one paddle contact count once: a live ball inside the trigger starts a routine that shuts
 * the paddle's trigger and box collider and reopens both after a real-time wait. Return code can
 * also switch the invisible blocks off for a timed spell and clear the checker's relay flags,
 * which are not set again here.
 */
#include "game/player/RallyHitTrigger.h"

#include "game/core/Names.h"
#include "game/player/BatMeHits.h"
#include "game/player/BatMe_Trigger_III.h"
#include "game/player/BatMe_Trigger_III_P.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/rally/RallyRoutines.h"

namespace {
constexpr float kContactBlockSeconds = 0.7f;  // real time
constexpr float kBlocksOffSeconds = 1.0f;     // real time
}  // namespace

template <class Self, class Checker>
void RallyHitTrigger<Self, Checker>::awake() {
    if (eng::GameObject* bat = BatMe.get()) BatMeCollider = bat->getComponent<eng::BoxCollider>();
}

template <class Self, class Checker>
void RallyHitTrigger<Self, Checker>::onTriggerStay(eng::Collider& other) {
    if (!isAllowedToTrigger || !batme::isLiveBall(other)) return;
    startRoutine(blockAfterContact());
}

template <class Self, class Checker>
eng::Routine RallyHitTrigger<Self, Checker>::blockAfterContact() {
    // The permission cleared is the one on the `BatMe` object, so `onTriggerStay` here is held off
    // only when this component is the one sitting there. Both references are tested again after
    // the wait, because either object may have gone by then.
    eng::Ref<Self> paddleTrigger = BatMe ? BatMe->template getComponent<Self>() : nullptr;
    eng::Ref<eng::BoxCollider> collider = BatMeCollider;
    if (Self* t = paddleTrigger.get()) t->isAllowedToTrigger = false;
    if (eng::BoxCollider* c = collider.get()) c->setEnabled(false);
    co_await eng::waitRealtime(kContactBlockSeconds);
    if (Self* t = paddleTrigger.get()) t->isAllowedToTrigger = true;
    if (eng::BoxCollider* c = collider.get()) c->setEnabled(true);
}

template <class Self, class Checker>
void RallyHitTrigger<Self, Checker>::TurnAllSecondaryColBlocksOff() {
    rally::setEnabled(invisibleBlocks, false);
    startRoutine(rally::enableAllAfterRealtime(invisibleBlocks, kBlocksOffSeconds));
}

template <class Self, class Checker>
void RallyHitTrigger<Self, Checker>::TurnThirdCollisionCheckingOff() {
    eng::GameObject* holder = eng::GameObject::findWithTag(tags::kThirdCollisionChecker);
    // The checker type comes from the instantiation; without a tagged holder carrying that type
    // the call changes nothing.
    Checker* checker = holder ? holder->getComponent<Checker>() : nullptr;
    if (!checker) return;
    checker->_relaying = false;
    checker->_relaying_ForeFront = false;
    checker->_relaying_Behind = false;
    checker->_can_relay = false;
    checker->_can_relay_2 = false;
}

// The member bodies live in this .cpp, so a new trigger and checker pair has to be added here or
// it will not link.
template class RallyHitTrigger<BatMe_Trigger_III, Thrid_Collision_Checker>;
template class RallyHitTrigger<BatMe_Trigger_III_P, Thrid_Collision_Checker_P>;
template class RallyHitTrigger<BatMe_Trigger_III_WL, Thrid_Collision_Checker>;
