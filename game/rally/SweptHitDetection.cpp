/*
 * Catches a forward swing so fast that the paddle could jump past a block between two frames. Each
 * update records how far the blocks moved, measures the paddle's own step and, when that is long
 * enough, casts rays along it; the first block hit goes to handleSweep. That step shuts the
 * paddle's own trigger and arms the block's trigger instead, with routines that reverse both after
 * a wait. One block index serves the masks, the shifts and invisibleBlocks, so all three must keep
 * the same order.
 */
#include "game/rally/SweptHitDetection.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "game/core/Names.h"
#include "game/player/BatMe_Trigger_III.h"
#include "game/player/BatMe_Trigger_III_P.h"
#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/rally/RallyRoutines.h"
#include "game/rally/SecondaryCollisionDetection.h"
#include "game/rally/SecondaryCollisionDetection_P.h"
#include "game/rally/SecondaryCollisionDetection_WL.h"
#include "game/rally/Thrid_Collision_Checker.h"
#include "game/rally/Thrid_Collision_Checker_P.h"

template <class Traits>
void SweptHitDetection<Traits>::awake() {
    // Without a box collider the extent keeps its default of 0, and then any forward step counts
    // as a sweep.
    if (eng::BoxCollider* c = getComponent<eng::BoxCollider>()) {
        eng::Vec3 e = c->bounds().extents;
        minimumExtent = std::min({e.x, e.y, e.z});
    }
}

template <class Traits>
int SweptHitDetection<Traits>::sweptBlock(float length) const {
    const uint32_t masks[5] = {layermaskRight, layermaskLeft, layermaskRightFront, layermaskLeftFront, layermaskFF};
    for (int i = 0; i < 5; ++i) {
        // If block and paddle both moved 0.5 along z, the ray starts 0.5 ahead of the old paddle
        // position, which equals testing the block where it stood. The division is sound because
        // the caller only passes a length above zero.
        eng::Ray ray{previousPos + blockShift_[static_cast<size_t>(i)], movedDisplacement / length};
        if (masks[i] && eng::Physics::raycast(ray, length, masks[i])) return i;
    }
    return -1;
}

template <class Traits>
void SweptHitDetection<Traits>::rememberBlocks() {
    for (size_t i = 0; i < invisibleBlocks.size(); ++i) {
        const eng::GameObject* go = invisibleBlocks[i].get();
        const eng::Vec3 now = go ? go->transform().position() : eng::Vec3{};
        // The first call has no earlier position to subtract, so the shift is zero; otherwise the
        // block's whole position would count as movement.
        blockShift_[i] = blocksSeen_ ? now - blockWas_[i] : eng::Vec3{};
        blockWas_[i] = now;
    }
    blocksSeen_ = true;
}

template <class Traits>
void SweptHitDetection<Traits>::update() {
    eng::Vec3 now = transform().position();
    rememberBlocks();
    movedDisplacement = now - previousPos;
    movedDisplacementSquare = movedDisplacement.sqrMagnitude();
    minimumExtentSquare = minimumExtent * minimumExtent;
    // Squares are compared, so no root is needed for short steps: with an extent of 0.1, a step of
    // 0.2 passes (0.04 > 0.01) and one of 0.05 does not.
    if (movedDisplacementSquare > minimumExtentSquare && movedDisplacement.z > 0) {
        int block = sweptBlock(std::sqrt(movedDisplacementSquare));
        if (block >= 0) handleSweep(block);
    }
    previousPos = now;
}

template <class Traits>
void SweptHitDetection<Traits>::handleSweep(int block) {
    using Trigger = typename Traits::Trigger;
    if (Trigger* own = getComponent<Trigger>()) {
        own->isAllowedToTrigger = false;
        startRoutine(rally::setAllowedAfterRealtime(eng::Ref<Trigger>(own), true, kPaddleOffSeconds));
    }
    if (eng::BoxCollider* bat = batsCollider.get()) bat->setEnabled(false);
    if (block != kForeFront) startRoutine(rally::enableAfterRealtime(batsCollider, kPaddleOffSeconds));

    if (block == kRight) {
        offBlockCollider(kRightFront);
        offBlockCollider(kLeftFront);
        offBlockCollider(kForeFront);
    } else if (block == kLeft) {
        offBlockCollider(kLeftFront);
        offBlockCollider(kRightFront);
    }
    if (eng::GameObject* go = invisibleBlocks[static_cast<size_t>(block)].get())
        if (Trigger* t = go->getComponent<Trigger>()) t->isAllowedToTrigger = true;
    // The block stays armed for 0.5 s while the paddle's own trigger is off for 0.7 s, so the two
    // permissions do not overlap.
    startRoutine(offTrigger(block));

    if (block == kForeFront) {
        eng::GameObject* holder = eng::GameObject::findWithTag(tags::kThirdCollisionChecker);
        // Clearing the relays keeps the checker's three direct cases from ordering a second return
        // until they are armed again.
        if (auto* checker = holder ? holder->getComponent<typename Traits::Checker>() : nullptr) {
            checker->_relaying = false;
            checker->_relaying_ForeFront = false;
            checker->_relaying_Behind = false;
        }
    }
}

template <class Traits>
void SweptHitDetection<Traits>::offBlockCollider(int block) {
    eng::GameObject* go = invisibleBlocks[static_cast<size_t>(block)].get();
    eng::BoxCollider* c = go ? go->getComponent<eng::BoxCollider>() : nullptr;
    if (!c) return;
    c->setEnabled(false);
    startRoutine(rally::enableAfterRealtime(eng::Ref<eng::Collider>(c), kPaddleOffSeconds));
}

template <class Traits>
eng::Routine SweptHitDetection<Traits>::offTrigger(int block) {
    eng::Ref<eng::GameObject> target = invisibleBlocks[static_cast<size_t>(block)];
    co_await eng::waitRealtime(kArmedSeconds);
    if (eng::GameObject* go = target.get())
        if (auto* t = go->getComponent<typename Traits::Trigger>()) t->isAllowedToTrigger = false;
}

// The method bodies live in this source file, so a new variant must be instantiated here as well
// or it will not link.
template class SweptHitDetection<SweptTraits>;
template class SweptHitDetection<SweptTraits_P>;
template class SweptHitDetection<SweptTraits_WL>;
