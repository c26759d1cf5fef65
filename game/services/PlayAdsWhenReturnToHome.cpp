/*
 * Requests a mediation interstitial at start if showsOnArrival accepts the scene, the arrival
 * source and the saved match score.
 */
#include "game/services/PlayAdsWhenReturnToHome.h"

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "game/core/Names.h"
#include "game/profile/PrefKeys.h"
#include "game/services/AdBreaks.h"
#include "game/ui/StaticScript.h"

namespace {
constexpr int32_t kShortMatchPoints = 6;
}

bool PlayAdsWhenReturnToHome::showsOnArrival(bool homeMenu, int32_t from, int32_t legendsTotalScore) {
    if (!homeMenu) return from != 0 && from != 1 && from != 3 && from != 4;
    // From source 2 the score alone decides in the home menu: 6 points shows the advertisement, 7
    // does not.
    if (from == 2) return legendsTotalScore <= kShortMatchPoints;
    return from != 0 && from != 3;
}

void PlayAdsWhenReturnToHome::start() {
    const bool home = eng::SceneManager::activeSceneName() == scenes::kStartMenu;
    if (showsOnArrival(home, StaticScript::savedVariable, eng::Prefs::getInt(prefkeys::kLegendsTotalScore)))
        adbreaks::requestMediationInterstitial();
}
