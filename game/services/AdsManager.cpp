/*
 * Runs the advertising service for one scene. awake registers this object as a listener and
 * initialises the service, start shows or hides the banner, and the service reports back through
 * onAdsStart and onAdsFinish, which share mutedSounds_. An interstitial asked for while a ball is
 * in play only sets a flag, and update acts on the flag once the ball is gone. onDestroy
 * unregisters the listener.
 */
#include "game/services/AdsManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/services/AdMediation.h"
#include "engine/services/AdService.h"
#include "engine/services/Settings.h"
#include "game/core/Names.h"
#include "game/core/What_Scene_Is_This.h"
#include "game/profile/PrefKeys.h"
#include "game/services/AdBreaks.h"

namespace {
constexpr float kBannerRetrySeconds = 0.5f;
}

AdsManager::AdsManager() {
    TT_OP(AdsManager, InitialiseAdvertisement);
    TT_OP(AdsManager, PlayInterstitialAd);
    TT_OP(AdsManager, PlayRewardedVideoAd);
    TT_OP(AdsManager, hideBannerMannually);
}

AdsManager* AdsManager::find() {
    eng::GameObject* go = eng::GameObject::findWithTag(tags::kAdsManager);
    return go ? go->getComponent<AdsManager>() : nullptr;
}

void AdsManager::awake() {
    if (PlayStoreID.empty()) PlayStoreID = eng::Settings::getString(eng::Settings::kAdsPlayStoreId);
    if (AppStoreID.empty()) AppStoreID = eng::Settings::getString(eng::Settings::kAdsAppStoreId);
    // The desktop build is the development build: always test advertisements.
    isTestAd = true;
    InitialiseAdvertisement();
}

void AdsManager::InitialiseAdvertisement() {
    eng::AdService& service = eng::AdService::get();
    // Registered before initialise, so a callback raised during initialisation already has a
    // receiver.
    service.addListener(this);
    service.initialise(isTargetPlayStore ? PlayStoreID : AppStoreID, isTestAd);
}

void AdsManager::start() {
    if (eng::SceneManager::activeSceneName() == scenes::kStandardMatch)
        startRoutine(ShowBannerWhenReady());
    else
        eng::AdService::get().hideBanner();
}

void AdsManager::onDestroy() {
    eng::AdService& service = eng::AdService::get();
    service.removeListener(this);
    // The match's banner goes with the match: the next scene starts without it.
    if (showsBanner_) service.hideBanner();
}

eng::Routine AdsManager::ShowBannerWhenReady() {
    eng::AdService& service = eng::AdService::get();
    // Real time: the banner loads while the game is paused too.
    while (!service.isReady(BannerAd)) co_await eng::waitRealtime(kBannerRetrySeconds);
    service.setBannerPosition(eng::BannerPosition::TopRight);
    service.showBanner(BannerAd);
    // Set only after showBanner, so onDestroy hides a banner this object put up and leaves others
    // alone.
    showsBanner_ = true;
}

void AdsManager::hideBannerMannually() {
    eng::AdService::get().hideBanner();
    showsBanner_ = false;
}

void AdsManager::PlayInterstitialAd() {
    if (adbreaks::ballInPlay()) {
        // A flag, not a queue: several requests in one rally lead to one interstitial.
        pendingVideo_ = true;
        return;
    }
    showVideoNow_();
}

void AdsManager::showVideoNow_() {
    eng::AdService& service = eng::AdService::get();
    // Readiness is tested when the advertisement is due, not when it was asked for. One that isn't
    // ready is dropped with a log line.
    if (service.isReady(InterstitialAd))
        service.show(InterstitialAd);
    else
        eng::Log::info("Adverisement isn't ready");
}

void AdsManager::PlayRewardedVideoAd() {
    eng::AdService& service = eng::AdService::get();
    if (service.isReady(RewardedVideoAd)) service.show(RewardedVideoAd);
}

void AdsManager::update() {
    if (!hasDeferredAdvertisement() || adbreaks::ballInPlay()) return;
    if (pendingVideo_) {
        // Cleared before the call, so a deferred request is spent after one try even if the
        // advertisement isn't ready.
        pendingVideo_ = false;
        showVideoNow_();
    }
    if (pendingMediation_) {
        pendingMediation_ = false;
        adbreaks::requestMediationInterstitial();
    }
}

bool AdsManager::inHomeMenu_() const { return eng::SceneManager::activeSceneName() == scenes::kStartMenu; }

void AdsManager::onAdsReady(const std::string&) {}
void AdsManager::onAdsError(const std::string&) {}

void AdsManager::onAdsStart(const std::string& placement) {
    // Outside the home menu nothing is muted, so mutedSounds_ stays null and onAdsFinish has no
    // sound to restore.
    if (!inHomeMenu_()) return;
    eng::Log::info("Advertisement started: ", placement);
    // Only a source that was audible is silenced, so the opening page's muted music stays so.
    if (eng::GameObject* sounds = eng::GameObject::findWithTag(tags::kSounds))
        if (auto* source = sounds->getComponent<eng::AudioSource>(); source && !source->mute()) {
            source->setMute(true);
            mutedSounds_ = source;
        }
}

void AdsManager::onAdsFinish(const std::string& placement, eng::AdResult result) {
    // Runs for each placement and result, ahead of the early returns below, so a failed or
    // rewarded advertisement also gives the sound back.
    if (auto* source = mutedSounds_.get()) source->setMute(false);
    mutedSounds_ = nullptr;
    if (placement != InterstitialAd) return;
    scriptWhatScene = What_Scene_Is_This::find();
    // A failed interstitial leaves the saved time as it was; other results update it.
    if (result == eng::AdResult::Failed) return;
    eng::Prefs::setFloat(prefkeys::kLastAdTime, eng::Time::realtimeSinceStartup());
    eng::Prefs::save();
}
