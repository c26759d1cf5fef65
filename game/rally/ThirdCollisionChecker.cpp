/*
 * Orders a return when ball and paddle are close and in matching depth bands, even if no collision
 * was reported. Each update copies the paddle's band, compares it with the band published for the
 * ball and measures the distance; a match calls fire, which sets the flag on the ball's executor
 * and uses up the arming flags. Two further cases cover a paddle that has just moved forward out
 * of a band: a shadow flag keeps the old band usable for one second, with a wider distance limit.
 * Arming comes back at the end of update, while the ball is over the opponent's half.
 */
#include "game/rally/ThirdCollisionChecker.h"

#include "game/core/Names.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/player/BatMeLocation.h"
#include "game/rally/Thrid_Collision_Checker.h"
#include "game/rally/Thrid_Collision_Checker_P.h"
#include "game/rally/Thrid_Collision_Checker_WL.h"
#include "game/rally/Thrid_Collision_Executor.h"
#include "game/rally/Thrid_Collision_Executor_P.h"
#include "game/rally/Thrid_Collision_Executor_WL.h"

namespace {
constexpr float kInFrontDistance = 0.3f;
constexpr float kBehindDistance = 0.4f;
constexpr float kBehindShadowDistance = 1.2f;
constexpr float kBetweenShadowDistance = 2.2f;
constexpr float kShadowSeconds = 1.0f;  // real time
}  // namespace

template <class Traits>
void ThirdCollisionChecker<Traits>::awake() {
    _BatAI = eng::GameObject::findWithTag(tags::kBatAI);
    _BatMe = eng::GameObject::findWithTag(tags::kPlayerBat);
    if (!_batMeLocation)
        if (eng::GameObject* holder = eng::GameObject::findWithTag(tags::kPlayerBatHolder))
            _batMeLocation = holder->getComponent<BatMeLocation>();
}

// The ball is looked up by its live tag on each call, so a retagged ball is not found. The limit
// is exclusive: with 0.3, a distance of 0.29 returns the ball and exactly 0.3 returns null.
template <class Traits>
eng::GameObject* ThirdCollisionChecker<Traits>::ballWithin(float limit) const {
    eng::GameObject* ball = eng::GameObject::findWithTag(tags::kPingPongBall);
    eng::GameObject* bat = _BatMe.get();
    if (!ball || !bat) return nullptr;
    float d = eng::Vec3::distance(ball->transform().position(), bat->transform().position());
    return d < limit ? ball : nullptr;
}

// All five flags fall together, so one order also blocks the cases that come later in the same
// update. They are cleared even when the ball carries no executor.
template <class Traits>
void ThirdCollisionChecker<Traits>::fire(eng::GameObject& ball) {
    if (auto* executor = ball.getComponent<typename Traits::Executor>()) executor->_isAllowedExecution = true;
    _can_relay_2 = false;
    _relaying = false;
    _relaying_ForeFront = false;
    _relaying_Behind = false;
    _can_relay = false;
}

template <class Traits>
void ThirdCollisionChecker<Traits>::update() {
    // Without a location the paddle's bands keep their last values.
    if (const BatMeLocation* loc = _batMeLocation.get()) {
        betweenTwoIBs_V2 = loc->betweenTwoIBs;
        _infrontofIBs_V2 = loc->_infrontofIBs;
        behindIbs_V2 = loc->behindIbs;
        Right_Of_Axis_V2 = loc->Right_Of_Axis;
    }
    // Without the follower both court flags are false, so the two shadow cases cannot fire and
    // nothing is re-armed here.
    const BatFollowsBall* follower = _BatAI ? _BatAI->getComponent<BatFollowsBall>() : nullptr;
    const bool ballOnMSCourt = follower && follower->ballOnMSCourt;
    const bool ballOnAICourt = follower && follower->ballOnAICourt;

    // Between the blocks.
    if (betweenTwoIBs_Ball_V2 && betweenTwoIBs_V2 && _relaying) {
        // This return skips everything below, including the shadow records and the re-arming. The
        // side comparison decides only this exit; the distance test does not depend on it.
        if (Right_Of_Axis_Ball_V2 == Right_Of_Axis_V2 && Traits::kEndFrameWithoutBall &&
            !eng::GameObject::findWithTag(tags::kPingPongBall))
            return;
        if (eng::GameObject* ball = ballWithin(Traits::kBetweenDistance)) fire(*ball);
    }
    // In front of the blocks.
    if (_infrontofIBs_Ball_V2 && _infrontofIBs_V2 && _relaying_ForeFront)
        if (eng::GameObject* ball = ballWithin(kInFrontDistance)) fire(*ball);
    // Behind the blocks.
    if (behindIbs_V2) {
        behindIbs_V2_record = true;
        if (behindIbs_Ball_V2 && _relaying_Behind)
            if (eng::GameObject* ball = ballWithin(kBehindDistance)) fire(*ball);
    }
    // The paddle just came forward out of the behind band.
    if (behindIbs_V2_record && !behindIbs_V2) {
        // Clearing the record makes this run once per exit from the band, not on every frame spent
        // outside it.
        behindIbs_V2_record = false;
        behindIbs_Shadow = true;
        startRoutine(Turn_behindIbs_Shadow_off_in_one());
    }
    if (behindIbs_Ball_V2 && !behindIbs_V2 && behindIbs_Shadow && _can_relay && ballOnMSCourt)
        if (eng::GameObject* ball = ballWithin(kBehindShadowDistance)) {
            fire(*ball);
            behindIbs_Shadow = false;
        }
    // The paddle just came forward out of the between band.
    if (betweenTwoIBs_V2) {
        betweenTwoIBs_V2_Record = true;
    } else if (betweenTwoIBs_V2_Record && _infrontofIBs_V2) {
        // Unlike the behind record, this one waits until the paddle is in front. A paddle that
        // drops back from between the blocks starts no shadow, and its record stays set until it
        // does come forward.
        betweenTwoIBs_V2_Record = false;
        betweenTwoIBs_Shadow = true;
        startRoutine(Turn_betweenTwoIbs_Shadow_off_in_one());
    }
    if (betweenTwoIBs_Ball_V2 && !betweenTwoIBs_V2 && _infrontofIBs_V2 && betweenTwoIBs_Shadow && _can_relay_2 &&
        ballOnMSCourt)
        if (eng::GameObject* ball = ballWithin(kBetweenShadowDistance)) {
            // Ending the shadow along with the order keeps the rest of its second from serving
            // another ball.
            fire(*ball);
            betweenTwoIBs_Shadow = false;
        }
    // Re-armed once the ball is over the opponent's half.
    if (ballOnAICourt) {
        _can_relay_2 = true;
        _relaying = true;
        _relaying_ForeFront = true;
        _relaying_Behind = true;
        _can_relay = true;
    }
}

template <class Traits>
eng::Routine ThirdCollisionChecker<Traits>::Turn_behindIbs_Shadow_off_in_one() {
    co_await eng::waitRealtime(kShadowSeconds);
    behindIbs_Shadow = false;
}

template <class Traits>
eng::Routine ThirdCollisionChecker<Traits>::Turn_betweenTwoIbs_Shadow_off_in_one() {
    co_await eng::waitRealtime(kShadowSeconds);
    betweenTwoIBs_Shadow = false;
}

template class ThirdCollisionChecker<ThirdCheckerTraits>;
template class ThirdCollisionChecker<ThirdCheckerTraitsP>;
template class ThirdCollisionChecker<ThirdCheckerTraitsWL>;
