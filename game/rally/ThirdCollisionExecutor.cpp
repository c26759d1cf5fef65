/*
 * Carries out the checker's order on the ball. Creation collects the plane, the blocks and the
 * paddle by tag; update then polls the order flag, and execute shuts the blocks and the paddle,
 * schedules their return, shoots the ball and clears the flag. The traits choose the trigger type,
 * whether the plane is readied and whether the ball is retagged.
 */
#include "game/rally/ThirdCollisionExecutor.h"

#include "game/core/Names.h"
#include "game/core/PingPong_Behaviour_TSM.h"
#include "game/player/BatMeHits.h"
#include "game/player/BatMe_Trigger_III.h"
#include "game/player/BatMe_Trigger_III_P.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/rally/RallyRoutines.h"
#include "game/rally/Thrid_Collision_Executor.h"
#include "game/rally/Thrid_Collision_Executor_P.h"
#include "game/rally/Thrid_Collision_Executor_WL.h"

namespace {
constexpr float kPaddleBlockSeconds = 0.7f;  // real time
constexpr float kBlocksOffSeconds = 1.0f;    // real time
}  // namespace

template <class Traits>
void ThirdCollisionExecutor<Traits>::awake() {
    PlaneAI = eng::GameObject::findWithTag(tags::kPlaneAI);
    invisibleBlocks_GO.clear();
    invisibleBlocks.clear();
    for (eng::GameObject* block : eng::GameObject::findGameObjectsWithTag(tags::kIbs)) {
        invisibleBlocks_GO.emplace_back(block);
        // A block without a collider enters only the first list, so the two lists can differ in
        // length and must not be paired by index.
        if (auto* c = block->getComponent<eng::Collider>()) invisibleBlocks.emplace_back(c);
    }
    _BatMe = eng::GameObject::findWithTag(tags::kPlayerBat);
    if (_BatMe) batsCollider = _BatMe->getComponent<eng::BoxCollider>();
    _ThirdCollisionChecker = eng::GameObject::findWithTag(tags::kThirdCollisionChecker);
}

template <class Traits>
void ThirdCollisionExecutor<Traits>::update() {
    if (_isAllowedExecution) execute();
}

template <class Traits>
void ThirdCollisionExecutor<Traits>::execute() {
    // A paddle put away (a lesson's time-up) takes no more balls.
    if (_BatMe && !_BatMe->activeInHierarchy()) {
        // The order is cancelled, not postponed: a paddle that becomes active again needs a new
        // one.
        _isAllowedExecution = false;
        return;
    }
    if constexpr (Traits::kReadiesPlane) batme::planeRallyBranch(PlaneAI.get());
    using Trigger = typename Traits::Trigger;
    Trigger* trigger = _BatMe ? _BatMe->getComponent<Trigger>() : nullptr;
    // The re-enables run on the paddle, which outlives this ball.
    eng::Behaviour& host = trigger ? static_cast<eng::Behaviour&>(*trigger) : static_cast<eng::Behaviour&>(*this);
    rally::setEnabled(invisibleBlocks, false);
    // The blocks return after 1.0 s, 0.3 s later than the paddle's trigger and collider at 0.7 s.
    host.startRoutine(rally::enableAllAfterRealtime(invisibleBlocks, kBlocksOffSeconds));
    if (trigger) {
        trigger->isAllowedToTrigger = false;
        host.startRoutine(rally::setAllowedAfterRealtime(eng::Ref<Trigger>(trigger), true, kPaddleBlockSeconds));
    }
    if (eng::BoxCollider* bat = batsCollider.get()) {
        bat->setEnabled(false);
        host.startRoutine(rally::enableAfterRealtime(batsCollider, kPaddleBlockSeconds));
    }
    // The shot must stay on the left of the &&, so that it is taken in every variant; the trait
    // decides only the retagging, which also needs a successful shot.
    if (batme::shoot<PingPong_Behaviour_TSM>(gameObject()) && Traits::kBecomesPracticeBall)
        gameObject().setTag(tags::kPingPongBallP);
    // Without this reset update would shoot again on the next frame.
    _isAllowedExecution = false;
}

template class ThirdCollisionExecutor<ThirdExecutorTraits>;
template class ThirdCollisionExecutor<ThirdExecutorTraits_P>;
template class ThirdCollisionExecutor<ThirdExecutorTraits_WL>;
