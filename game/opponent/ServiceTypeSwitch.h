#pragma once
/// Shared body of the serve-type buttons `SetServiceTypeA`, `SetServiceTypeB` and
/// `TurnOffAIService`: on the object named "BallLaunchEmpty", enable or disable its
/// `BallLaunchEmptyA` and `BallLaunchEmptyB`.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"

// The launchers live with the practice drills; these switches act on them once they are built.
#if __has_include("game/practice/BallLaunchEmptyA.h") && __has_include("game/practice/BallLaunchEmptyB.h")
#include "game/practice/BallLaunchEmptyA.h"
#include "game/practice/BallLaunchEmptyB.h"
#define TT_HAS_SERVE_LAUNCHERS 1
#else
#define TT_HAS_SERVE_LAUNCHERS 0
#endif

template <bool kEnableA, bool kEnableB>
class ServiceTypeSwitch : public eng::Behaviour {
protected:
    void apply(const char* op) {
        eng::GameObject* launcher = eng::GameObject::find(objects::kBallLaunchEmpty);
        if (!launcher) {
            eng::Log::error(op, ": no object named \"", objects::kBallLaunchEmpty, "\"");
            return;
        }
#if TT_HAS_SERVE_LAUNCHERS
        if (auto* a = launcher->getComponent<BallLaunchEmptyA>()) a->setEnabled(kEnableA);
        if (auto* b = launcher->getComponent<BallLaunchEmptyB>()) b->setEnabled(kEnableB);
#else
        eng::Log::error(op, ": the serve launchers are not part of this build");
#endif
    }
};
