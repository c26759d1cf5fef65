/*
 * Turns off the secondary blocks and third-collision checking before returning an allowed live
 * ball.
 */
#include "game/player/BatMe_Trigger_III_P.h"

#include "game/core/Names.h"
#include "game/core/PingPong_Behaviour_TSM.h"
#include "game/player/BatMeHits.h"

BatMe_Trigger_III_P::BatMe_Trigger_III_P() {
    TT_OP(BatMe_Trigger_III_P, TurnAllSecondaryColBlocksOff);
    TT_OP(BatMe_Trigger_III_P, TurnThirdCollisionCheckingOff);
}

void BatMe_Trigger_III_P::onTriggerEnter(eng::Collider& other) {
    if (!isAllowedToTrigger || !batme::isLiveBall(other)) return;
    eng::GameObject& ball = other.gameObject();
    TurnAllSecondaryColBlocksOff();
    TurnThirdCollisionCheckingOff();
    // The tag changes only when the shot reports success; otherwise the ball keeps its old one.
    if (batme::shoot<PingPong_Behaviour_TSM>(ball)) ball.setTag(tags::kPingPongBallP);
}
