#pragma once
/// Shared body of the serve-type buttons `SetServiceTypeA`, `SetServiceTypeB` and
/// `TurnOffAIService`: on the object named "BallLaunchEmpty", enable or disable its
/// `BallLaunchEmptyA` and `BallLaunchEmptyB`.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/practice/BallLaunchEmptyA.h"
#include "game/practice/BallLaunchEmptyB.h"

template <bool kEnableA, bool kEnableB>
class ServiceTypeSwitch : public eng::Behaviour {
protected:
    void apply(const char* op) {
        eng::GameObject* launcher = eng::GameObject::find(objects::kBallLaunchEmpty);
        if (!launcher) {
            eng::Log::error(op, ": no object named \"", objects::kBallLaunchEmpty, "\"");
            return;
        }
        if (auto* a = launcher->getComponent<BallLaunchEmptyA>()) a->setEnabled(kEnableA);
        if (auto* b = launcher->getComponent<BallLaunchEmptyB>()) b->setEnabled(kEnableB);
    }
};
