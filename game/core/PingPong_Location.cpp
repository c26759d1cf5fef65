/*
 * Reports the ball's position to other objects each frame. The side flags are set first because
 * the opponent's paddle receives copies of them. Over the player's half the depth bands are then
 * measured and handed to the third-collision checkers, in that order, so the checkers get values
 * from the same frame.
 */
#include "game/core/PingPong_Location.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/DepthBands.h"
#include "game/core/Names.h"
#include "game/opponent/BatFollowsBall.h"
#include "game/rally/Thrid_Collision_Checker.h"
#include "game/rally/Thrid_Collision_Checker_P.h"
#include "game/rally/Thrid_Collision_Checker_WL.h"

void PingPong_Location::awake() {
    Rb = getComponent<eng::Rigidbody>();
    _Empty_Centre = eng::GameObject::findWithTag(tags::kEmptyCentre);
    _Empty_Front = eng::GameObject::findWithTag(tags::kEmptyFront);
    _Empty_Back = eng::GameObject::findWithTag(tags::kEmptyBack);
    _Empty_ForeFront = eng::GameObject::findWithTag(tags::kEmptyForeFront);
    _Thrid_Collision_Checker = eng::GameObject::findWithTag(tags::kThirdCollisionChecker);
}

void PingPong_Location::update() {
    const eng::Vec3 p = transform().position();
    // Without a rigid body the speed counts as 0, which leaves the paddle's `towardsAI` unchanged.
    const float vz = Rb ? Rb->velocity().z : 0.0f;
    // At exactly z 0 both side flags are false.
    MySide = p.z < 0.0f;
    AISide = p.z > 0.0f;
    publishToOpponentPaddle(p, vz);
    if (p.z < 0.0f) {
        updateDepthBands(p);
        publishToThirdCollisionCheckers();
    }
}

void PingPong_Location::publishToOpponentPaddle(const eng::Vec3& p, float vz) {
    // Beyond this z the ball is closing in on the opponent's end; below this height it is low.
    constexpr float kClosingInZ = 0.9f;
    constexpr float kLowBallY = 0.9f;
    // Looked up every frame, unlike the markers cached in `awake`, so a paddle that appears later
    // is still found.
    eng::GameObject* batAI = eng::GameObject::findWithTag(tags::kBatAI);
    BatFollowsBall* follower = batAI ? batAI->getComponent<BatFollowsBall>() : nullptr;
    if (!follower) return;
    follower->ballOnMSCourt = MySide;
    follower->ballOnAICourt = AISide;
    follower->closingInAIS = p.z > kClosingInZ;
    if (vz > 0.0f) follower->towardsAI = true;
    else if (vz < 0.0f) follower->towardsAI = false;
    // A ball at z 1.0 and height 0.85 is reported as on the opponent's court, closing in and low
    // at once.
    follower->lowBall = p.y < kLowBallY;
}

// All four markers are needed for a measurement. If one is missing, the previous bands stay and
// are still published by the next step.
void PingPong_Location::updateDepthBands(const eng::Vec3& p) {
    eng::GameObject* centre = _Empty_Centre.get();
    eng::GameObject* front = _Empty_Front.get();
    eng::GameObject* back = _Empty_Back.get();
    eng::GameObject* foreFront = _Empty_ForeFront.get();
    if (!centre || !front || !back || !foreFront) return;
    const DepthBands b = DepthBands::measure(centre->transform().position(), front->transform().position(),
                                             back->transform().position(), foreFront->transform().position(), p);
    _Displacement_Front = b.front;
    _Displacement_Back = b.back;
    _Displacement_ForeFront = b.foreFront;
    _Displacement_Ball = b.point;
    betweenTwoIBs_Ball = b.between;
    _infrontofIBs_Ball = b.inFront;
    behindIbs_Ball = b.behind;
    Right_Of_Axis_Ball = b.right;
    Left_Of_Axis_Ball = b.left;
}

void PingPong_Location::publishToThirdCollisionCheckers() {
    eng::GameObject* holder = _Thrid_Collision_Checker.get();
    if (!holder) return;
    // A generic lambda, because the three checker types are handled separately but share these
    // field names. Renaming a field in one of them breaks the build here. Checkers absent from the
    // holder are skipped.
    auto publish = [this](auto* checker) {
        if (!checker) return;
        checker->betweenTwoIBs_Ball_V2 = betweenTwoIBs_Ball;
        checker->_infrontofIBs_Ball_V2 = _infrontofIBs_Ball;
        checker->behindIbs_Ball_V2 = behindIbs_Ball;
        checker->Right_Of_Axis_Ball_V2 = Right_Of_Axis_Ball;
    };
    publish(holder->getComponent<Thrid_Collision_Checker>());
    publish(holder->getComponent<Thrid_Collision_Checker_P>());
    publish(holder->getComponent<Thrid_Collision_Checker_WL>());
}
