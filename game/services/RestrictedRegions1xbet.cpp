/*
 * Polls until the country detection is done, then checks the country once and deactivates its own
 * object if the code is restricted. With no Locating in the scene it keeps waiting.
 */
#include "game/services/RestrictedRegions1xbet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/CountryCode.h"
#include "game/services/Locating.h"

void RestrictedRegions1xbet::update() {
    if (!Once) return;
    const Locating* detection = Locating::find();
    if (!detection || !detection->doneChecking) return;
    deleteRestrictedAds();
    Once = false;
}

void RestrictedRegions1xbet::deleteRestrictedAds() {
    eng::Log::info("deleteRestrictedAds () ", eng::Time::time());
    const Locating* detection = Locating::find();
    // An empty code is not in the list, so an unknown country leaves the object active.
    if (!detection || !countrycode::isRestricted(detection->textCountryCode)) return;
    eng::Log::info("Gambling-related ads removed due to country restrictions.");
    gameObject().setActive(false);
}
