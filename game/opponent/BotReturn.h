#pragma once
/// Shared body of the demonstration paddles `BotMe_Return` and `BotOps_Return`: any collider
/// entering the volume plays the hit animation and is returned by its ball's
/// `PingPong_Behaviour_Bot`; the traits give the trigger name, the two operations and the
/// real-time pause after a hit.
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/PingPong_Behaviour_Bot.h"

template <class Traits>
class BotReturn : public eng::Behaviour {
public:
    /// The paddle's animation state machine (set-up).
    eng::Ref<eng::Animator> _animator;
    /// Present for the set-up, not used.
    eng::Ref<eng::Animation> _animation;

    void onTriggerEnter(eng::Collider& other) override;

private:
    eng::Routine pauseAfterHit();
};

template <class Traits>
void BotReturn<Traits>::onTriggerEnter(eng::Collider& other) {
    if (eng::Animator* a = _animator.get()) a->setTrigger(Traits::kHitTrigger);
    eng::GameObject& ball = other.gameObject();
    if (auto* family = ball.getComponent<PingPong_Behaviour_Bot>()) {
        (family->*Traits::kAcquire)();
        if (auto* body = ball.getComponent<eng::Rigidbody>()) {
            body->setVelocity(eng::Vec3::zero());
            body->setAngularVelocity(eng::Vec3::zero());
        }
        (family->*Traits::kLaunch)();
    }
    startRoutine(pauseAfterHit());
}

template <class Traits>
eng::Routine BotReturn<Traits>::pauseAfterHit() {
    co_await eng::waitRealtime(Traits::kPauseSeconds);
}
