/*
 * Sets the launchable flag of a serve launcher, with one operation for each of the two launcher
 * classes. Both go through arm, which looks the holder up by name on every call, so no reference
 * is kept between calls.
 */
#include "game/practice/OnLaunchable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/practice/BallLaunchEmptyMeA.h"
#include "game/practice/BallLaunchEmptyMeB.h"

namespace {
// A missing holder and a holder without this launcher type end in the same error; op only tells
// the log which operation failed.
template <class Launcher>
void arm(const char* op) {
    eng::GameObject* holder = eng::GameObject::find(objects::kBallLaunchEmptyMe);
    auto* launcher = holder ? holder->getComponent<Launcher>() : nullptr;
    if (!launcher) {
        eng::Log::error("OnLaunchable.", op, ": no serve launcher on \"", objects::kBallLaunchEmptyMe, "\"");
        return;
    }
    launcher->launchable = true;
}
}  // namespace

OnLaunchable::OnLaunchable() {
    TT_OP(OnLaunchable, onLaunchable);
    TT_OP(OnLaunchable, onLaunchable_B);
}

void OnLaunchable::onLaunchable() { arm<BallLaunchEmptyMeA>("onLaunchable"); }

void OnLaunchable::onLaunchable_B() { arm<BallLaunchEmptyMeB>("onLaunchable_B"); }
