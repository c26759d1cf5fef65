#include "game/core/Self_Destruct.h"

#include "engine/physics/Collision.h"
#include "game/core/BallRallyRules.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"

void Self_Destruct::awake() {
    _HitCounterScriptHolder = eng::GameObject::findWithTag(tags::kHitCountDisplay);
    _Empty_Play_Out_Manager = eng::GameObject::findWithTag(tags::kPlayOutManager);
    _Empty_Ball_Null_Manager = eng::GameObject::findWithTag(tags::kBallNullManager);
}

void Self_Destruct::onCollisionEnter(const eng::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->compareTag(tags::kGround)) return;
    endAsOnTheFloor();
}

void Self_Destruct::endAsOnTheFloor() {
    if (!greenLight) return;
    if (ballrules::isMatchScene(What_Scene_Is_This::find())) {
        const int half = ballrules::ballHalf(gameObject());
        // The opponent's floor point gets the same flash, sound and camera centring as the
        // player's, as it does when a ball is lost out of view.
        if (half < 0) ballrules::awardPoint(ballrules::PointTo::Opponent, true, _Empty_Ball_Null_Manager.get());
        if (half > 0) ballrules::awardPoint(ballrules::PointTo::Player, true, _Empty_Ball_Null_Manager.get());
    }
    greenLight = false;
    ballrules::endRally(gameObject(), _HitCounterScriptHolder.get());
}
