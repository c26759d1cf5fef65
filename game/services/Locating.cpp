/*
 * Finds the country code one frame after start and then raises doneChecking, the flag to wait for
 * before reading the code.
 */
#include "game/services/Locating.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Names.h"
#include "game/services/CountryCode.h"

Locating* Locating::find() {
    eng::GameObject* go = eng::GameObject::findWithTag(tags::kCountryDetection);
    return go ? go->getComponent<Locating>() : nullptr;
}

void Locating::start() {
    textState.clear();
    startRoutine(detect_());
}

eng::Routine Locating::detect_() {
    co_await eng::nextFrame();
    if (textCountryCode.empty()) textCountryCode = countrycode::detect();
    eng::Log::info("Country: ", textCountryCode.empty() ? "unknown" : textCountryCode);
    // Set last, and also when no country was found, so code polling it does not wait forever.
    doneChecking = true;
}
