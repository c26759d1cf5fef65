/*
 * An allowed live ball's entry readies the opponent's plane, turns off the secondary blocks and
 * third-collision checking, and only then decides whether to shoot.
 */
#include "game/player/BatMe_Trigger_III.h"

#include "engine/physics/Physics.h"
#include "game/core/Names.h"
#include "game/core/PingPong_Behaviour_TSM.h"
#include "game/core/Self_Destruct_For_L.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/player/BatMeHits.h"
#include "game/rally/NetBand.h"

BatMe_Trigger_III::BatMe_Trigger_III() {
    TT_OP(BatMe_Trigger_III, PlaneAIMechanism);
    TT_OP(BatMe_Trigger_III, TurnAllSecondaryColBlocksOff);
    TT_OP(BatMe_Trigger_III, TurnThirdCollisionCheckingOff);
}

void BatMe_Trigger_III::onTriggerEnter(eng::Collider& other) {
    if (!isAllowedToTrigger || !batme::isLiveBall(other)) return;
    // Only out of the net band, where the band rule makes the paddle layer ignore the ball's.
    if (!eng::Physics::getIgnoreLayerCollision(netband::kBallLayer, netband::kPaddleLayer)) return;
    eng::GameObject& ball = other.gameObject();
    batme::planeRallyBranch(PlaneAI.get());
    TurnAllSecondaryColBlocksOff();
    TurnThirdCollisionCheckingOff();
    // Tested after the steps above, so a ball already sent still gets them but is not shot twice.
    // A ball without this component is shot as usual.
    const auto* lost = ball.getComponent<Self_Destruct_For_L>();
    if (lost && lost->_fourthcollision) return;  // the last-chance return already sent it
    batme::shoot<PingPong_Behaviour_TSM>(ball);
}

void BatMe_Trigger_III::PlaneAIMechanism() {
    // Only a marker flagged as practice skips the plane; when no marker is found the plane is
    // still readied.
    const What_Scene_Is_This* kind = What_Scene_Is_This::find();
    if (kind && kind->Practice_Scene) return;
    batme::planeRallyBranch(PlaneAI.get());
}
