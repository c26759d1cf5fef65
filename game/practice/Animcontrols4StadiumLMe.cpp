/*
 * Turns double taps into a two-step serve. update hands the tap counters to DoubleTap::step and
 * calls Readying when it reports true; Readying is also registered as an operation, and
 * _targetReady selects the step.
 */
#include "game/practice/Animcontrols4StadiumLMe.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/practice/DoubleTap.h"

namespace {
constexpr const char* kName = "Animcontrols4StadiumLMe";
}

Animcontrols4StadiumLMe::Animcontrols4StadiumLMe() { TT_OP(Animcontrols4StadiumLMe, Readying); }

void Animcontrols4StadiumLMe::update() {
    if (DoubleTap::step(TapCount, NewTime, MaxDoubleTapTime, DoubleTap::singleFinger(), eng::Time::time())) Readying();
}

void Animcontrols4StadiumLMe::Readying() {
    if (!noLiveBall() && !eng::Input::getKey(eng::Key::S)) return;
    // The throw returns early, so the message to the plane is sent only by the aiming call.
    if (_targetReady) {
        throwServe(kName);
        return;
    }
    aim(kLanding, kName);
    if (eng::GameObject* plane = eng::GameObject::find(objects::kPlaneAI)) plane->sendMessage(messages::kOffPlaneAICol);
    else eng::Log::error(kName, ": no object named \"", objects::kPlaneAI, "\" to switch off");
}
