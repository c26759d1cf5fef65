// What the bot reads of the game's state, beyond the ball and the camera.
#include <vector>

#include "bot/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/practice/BallLaunchEmptyMeC.h"
#include "game/practice/PlayerServeLauncher.h"

namespace bot {

// Searches the whole scene on each call, so launchers that appear or go between calls are noticed.
bool AutoplayBot::playerServeArmed() const {
    std::vector<PlayerServeLauncher*> launchers;
    for (eng::GameObject* root : eng::Engine::get().scene().rootObjects())
        root->getComponentsInChildren(launchers);
    for (PlayerServeLauncher* l : launchers) {
        if (!l->isActiveAndEnabled() || !l->launchable) continue;
        // This launcher type must also have detect set; for the others, being enabled and
        // launchable is enough.
        if (auto* c = dynamic_cast<BallLaunchEmptyMeC*>(l); c && !c->detect) continue;
        return true;
    }
    return false;
}

bool AutoplayBot::anyBallInPlay() {
    // The main ball tag is included because pump also asks this when the camera is missing.
    for (const char* tag : {tags::kPingPongBall, tags::kPingPongBallP, tags::kPingPongBallDub, tags::kPingPongBypass})
        if (eng::GameObject::findWithTag(tag)) return true;
    return false;
}

// While this is true, betweenRallies never double-taps for a serve.
bool AutoplayBot::matchManaged() const { return eng::GameObject::findWithTag(tags::kPlayOutManager) != nullptr; }

}  // namespace bot
