/*
 * Holds interstitials back during a rally. A request first looks for a ball; if one is found, it
 * goes to the ads manager or is logged and dropped, and the mediation SDK is reached only when
 * none is found.
 */
#include "game/services/AdBreaks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AdMediation.h"
#include "game/core/Names.h"
#include "game/services/AdsManager.h"

namespace adbreaks {

bool ballInPlay() {
    for (const char* tag : {tags::kPingPongBall, tags::kPingPongBallP, tags::kPingPongBallDub, tags::kPingPongBypass,
                            tags::kPingPongBallPassthrough, tags::kPPBallThrowIn})
        for (eng::GameObject* ball : eng::GameObject::findGameObjectsWithTag(tag))
            if (!ball->isDestroyed()) return true;
    return false;
}

void requestMediationInterstitial() {
    if (ballInPlay()) {
        if (AdsManager* ads = AdsManager::find()) {
            ads->deferMediationInterstitial();
            return;
        }
        eng::Log::info("Interstitial dropped: a ball is in play and the scene has no ads manager");
        return;
    }
    eng::AdMediation& sdk = eng::AdMediation::get();
    if (sdk.isInterstitialReady(placements::kMediationInterstitial)) sdk.showInterstitial(placements::kMediationInterstitial);
}

}  // namespace adbreaks
