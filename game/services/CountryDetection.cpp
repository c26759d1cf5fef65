/*
 * Logs the detected country code on creation, or "none" when it is empty.
 */
#include "game/services/CountryDetection.h"

#include "engine/core/Log.h"
#include "game/services/CountryCode.h"

void CountryDetection::awake() {
    const std::string code = countrycode::detect();
    eng::Log::info("Device region: ", code.empty() ? "none" : code);
}
