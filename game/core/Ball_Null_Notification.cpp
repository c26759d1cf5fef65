/*
 * Asks the manager's checker for centring speed 5 once, when the ball is created; without a scene
 * marker, manager or checker nothing happens.
 */
#include "game/core/Ball_Null_Notification.h"

#include "engine/core/GameObject.h"
#include "game/core/BallRallyRules.h"
#include "game/core/Ball_Checker_If_Null.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"

void Ball_Null_Notification::awake() {
    if (!ballrules::isMatchScene(What_Scene_Is_This::find())) return;
    eng::GameObject* manager = eng::GameObject::findWithTag(tags::kBallNullManager);
    if (auto* checker = manager ? manager->getComponent<Ball_Checker_If_Null>() : nullptr)
        checker->setCenteringSpeed(Ball_Checker_If_Null::kNewBallCentering);
}
