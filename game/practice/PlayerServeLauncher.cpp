/*
 * Gives the player's serve variants their steps: findControls caches the touch input, readSwipes
 * copies its flags, planeOn messages the return plane and serveOnto throws the ball. findControls
 * must have returned true before readSwipes, which dereferences the input unchecked.
 */
#include "game/practice/PlayerServeLauncher.h"

#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/practice/LaunchArc.h"

bool PlayerServeLauncher::findControls(std::string_view who) {
    BatMe = eng::GameObject::findWithTag(tags::kPlayerBatHolder);
    controlsScript = BatMe.get() ? BatMe->getComponent<InputControls4StadiumV>() : nullptr;
    if (controlsScript.get()) {
        missingLogged_ = false;
        return true;
    }
    // Only the first miss is logged; a later success resets the latch, so losing the holder again
    // logs once more.
    if (!missingLogged_) eng::Log::error(who, ": no paddle holder with InputControls4StadiumV, no swipes read");
    missingLogged_ = true;
    return false;
}

void PlayerServeLauncher::readSwipes() {
    const InputControls4StadiumV& in = *controlsScript;
    swipeRight = in.swipeFortyFiveUpRight || in.swipeThirtyUpRight;
    swipeLeft = in.swipeFortyFiveUpLeft || in.swipeThirtyUpLeft;
}

void PlayerServeLauncher::planeOn(std::string_view who) {
    eng::GameObject* plane = eng::GameObject::findWithTag(tags::kPlaneAI);
    if (!plane) {
        eng::Log::error(who, ": no object tagged \"", tags::kPlaneAI, "\" to switch on");
        return;
    }
    plane->sendMessage(messages::kOnPlaneAICol);
}

void PlayerServeLauncher::serveOnto(const eng::Vec3& landing, ServeFlags::Player serve, std::string_view who) {
    if (eng::GameObject* spot = LandingSpot.get()) spot->transform().setPosition(landing);
    else eng::Log::error(who, ": no LandingSpot set, serving onto the landing point anyway");
    ServeFlags::forPlayer(serve).othersCleared().apply(who);
    if (eng::GameObject* reference = BatMePos.get())
        LaunchArc::throwFlat(gameObject(), reference->transform().position(), landing, PingPongPrefab, who);
    else
        eng::Log::error(who, ": no BatMePos set, launch skipped");
    // Disarms even when BatMePos is unset and nothing was thrown, so one arming gives at most one
    // attempt.
    launchable = false;
}
