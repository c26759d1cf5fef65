/*
 * Handles a ball going out of view, either by launching it once more or by scoring and ending the
 * rally. awake looks up the scene objects and widens the reach in practice scenes;
 * onBecameInvisible then asks lastChanceApplies which of the two paths to take. greenLight lets
 * the ending run once per ball, while Once and _fourthcollision are flipped by a last-chance
 * return and restored by delayed calls.
 */
#include "game/core/Self_Destruct_For_L.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BallRallyRules.h"
#include "game/core/Names.h"
#include "game/core/PingPong_Behaviour_TSM.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/player/BatMe_Trigger_III.h"
#include "game/player/lastTouchTimeRegister.h"
#include "game/rally/Thrid_Collision_Checker.h"
#include "game/rally/Thrid_Collision_Checker_P.h"

namespace {
constexpr float kPracticeArea = 0.75f;
}

Self_Destruct_For_L::Self_Destruct_For_L() {
    // The delayed calls name OnceBool and fourthCollisionPeriod as strings, so renaming either
    // method means changing its invoke call too.
    TT_OP(Self_Destruct_For_L, OnceBool);
    TT_OP(Self_Destruct_For_L, fourthCollisionPeriod);
    TT_OP(Self_Destruct_For_L, changeBackTag);
}

void Self_Destruct_For_L::awake() {
    _HitCounterScriptHolder = eng::GameObject::findWithTag(tags::kHitCountDisplay);
    _Empty_Play_Out_Manager = eng::GameObject::findWithTag(tags::kPlayOutManager);
    _Empty_Ball_Null_Manager = eng::GameObject::findWithTag(tags::kBallNullManager);
    _What_Scene_Is_This = eng::GameObject::findWithTag(tags::kWhatScene);
    _ThirdCollisionChecker = eng::GameObject::findWithTag(tags::kThirdCollisionChecker);
    const auto* marker = _What_Scene_Is_This ? _What_Scene_Is_This->getComponent<What_Scene_Is_This>() : nullptr;
    if (marker && marker->Practice_Scene) area = kPracticeArea;
}

void Self_Destruct_For_L::onBecameInvisible() {
    if (!greenLight || gameObject().isDestroyed()) return;
    // The return is tried before any scoring. greenLight stays set on this path, so the same ball
    // can still end the rally when it next leaves view.
    if (lastChanceApplies()) {
        lastChanceReturn();
        return;
    }
    const auto* marker = _What_Scene_Is_This ? _What_Scene_Is_This->getComponent<What_Scene_Is_This>() : nullptr;
    if (ballrules::isMatchScene(marker)) {
        // A negative half gives the point to the opponent and a positive one to the player; zero
        // awards nothing, yet the rally still ends below.
        const int half = ballrules::ballHalf(gameObject());
        if (half < 0) ballrules::awardPoint(ballrules::PointTo::Opponent, true, _Empty_Ball_Null_Manager.get());
        // Out of sight over the opponent's half (kicked up off his end, say) it would have come
        // down there: the player's point, as on the floor. Without a point the match manager
        // would wait for ever for the next serve.
        if (half > 0) ballrules::awardPoint(ballrules::PointTo::Player, true, _Empty_Ball_Null_Manager.get());
    }
    greenLight = false;
    clearBehindBandsOfCheckers();
    ballrules::endRally(gameObject(), _HitCounterScriptHolder.get());
}

bool Self_Destruct_For_L::lastChanceApplies() const {
    if (!Once) return false;
    const eng::Vec3 p = transform().position();
    // Only a ball at negative z qualifies. Written as a negated comparison, the test also refuses
    // a NaN position.
    if (!(p.z < 0.0f)) return false;
    eng::GameObject* touchDetect = eng::GameObject::findWithTag(tags::kLastTouchDetect);
    auto* lastTouch = touchDetect ? touchDetect->getComponent<lastTouchTimeRegister>() : nullptr;
    eng::GameObject* holder = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
    if (!lastTouch || !holder) return false;
    // A paddle put away (a lesson's time-up) makes no last-chance return.
    for (const eng::Transform* child : holder->transform().children())
        if (child->gameObject().compareTag(tags::kPlayerBat) && !child->gameObject().activeSelf()) return false;
    // With the 0.5 s window, a touch at 10.0 s still counts at 10.4 s but no longer at 10.5 s.
    if (!(eng::Time::time() - lastTouch->lastTouchTime < kTouchWindow)) return false;
    // Only the x distance matters: with area 0.45 and the holder at x = 0.2, a ball at 0.6 is
    // within reach and one at 0.7 is not.
    if (!(std::fabs(p.x - holder->transform().position().x) < area)) return false;
    if (getComponent<PingPong_Behaviour_TSM>()) return true;
    // Without the rally return on this ball the ball could never come back into view.
    eng::Log::error("Self_Destruct_For_L: ball \"", name(), "\" has no rally return; the rally ends instead");
    return false;
}

void Self_Destruct_For_L::lastChanceReturn() {
    _fourthcollision = true;
    // A missing object or one without the trigger is passed over, so the return goes ahead with
    // whichever of the two is present.
    auto releasePlaneAndBlocks = [](eng::GameObject* go) {
        auto* trigger = go ? go->getComponent<BatMe_Trigger_III>() : nullptr;
        if (!trigger) return;
        trigger->PlaneAIMechanism();
        trigger->TurnAllSecondaryColBlocksOff();
        trigger->TurnThirdCollisionCheckingOff();
    };
    releasePlaneAndBlocks(eng::GameObject::findWithTag(tags::kPlayerBat));
    releasePlaneAndBlocks(eng::GameObject::findWithTag(tags::kIbs));
    const auto* marker = _What_Scene_Is_This ? _What_Scene_Is_This->getComponent<What_Scene_Is_This>() : nullptr;
    if (marker && marker->Practice_Scene) gameObject().setTag(tags::kPingPongBallP);
    if (auto* rally = getComponent<PingPong_Behaviour_TSM>()) {
        // The aim is moved before the launch, and the ball's old velocity and spin are cleared in
        // between so that neither carries into the new flight.
        rally->AcquireTargetAIS();
        if (auto* body = getComponent<eng::Rigidbody>()) {
            body->setVelocity(eng::Vec3::zero());
            body->setAngularVelocity(eng::Vec3::zero());
        }
        rally->LaunchToAIS();
    }
    Once = false;
    // Both delays are equal, so _fourthcollision drops as the next return becomes possible. A ball
    // that leaves view again before then ends the rally.
    invoke("OnceBool", kRearmDelay);
    invoke("fourthCollisionPeriod", kRearmDelay);
}

void Self_Destruct_For_L::clearBehindBandsOfCheckers() {
    // The holder may carry either checker or both, so each is looked up and reset separately;
    // without a holder there is nothing to reset.
    eng::GameObject* holder = _ThirdCollisionChecker.get();
    if (!holder) return;
    if (auto* checker = holder->getComponent<Thrid_Collision_Checker>()) {
        checker->behindIbs_Ball_V2 = false;
        checker->behindIbs_V2 = false;
    }
    if (auto* checker = holder->getComponent<Thrid_Collision_Checker_P>()) {
        checker->behindIbs_Ball_V2 = false;
        checker->behindIbs_V2 = false;
    }
}

void Self_Destruct_For_L::OnceBool() { Once = true; }

void Self_Destruct_For_L::fourthCollisionPeriod() { _fourthcollision = false; }

void Self_Destruct_For_L::changeBackTag() {
    gameObject().setTag(tags::kPingPongBall);
    eng::Log::info("changeBackTag at: ", eng::Time::time());
}
