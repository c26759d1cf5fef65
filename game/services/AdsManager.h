#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/services/AdServiceListener.h"

class What_Scene_Is_This;
namespace eng {
class AudioSource;
}

/// The advertising service's manager on "AdsManager" (one per scene): starts the service,
/// shows the match banner, the between-games "video" interstitial and the rewarded video, and
/// keeps the pending reward choice the rewarded-ad buttons read at grant time.
class AdsManager : public eng::Behaviour, public eng::AdServiceListener {
public:
    /// The advertising service's game identifiers of the two store builds (settings).
    std::string PlayStoreID;
    std::string AppStoreID;
    bool isTargetPlayStore = true;
    /// Test advertisements; always on in this desktop build, which is the development one.
    bool isTestAd = true;
    std::string InterstitialAd = "video";
    std::string RewardedVideoAd = "rewardedVideo";
    std::string BannerAd = "banner";
    /// The pending reward choice: 1 cash, 2 cookies, 3 fan letter, 4 home gift.
    int32_t CashOrCookies = 1;
    int32_t howMuchCash = 100;
    int32_t howManyCookies = 1;
    bool cashAddOnce = true, cookiesAddOnce = true, cashcookiesAddOnce = true;
    /// Looked up when an interstitial ends.
    eng::Ref<What_Scene_Is_This> scriptWhatScene;

    AdsManager();
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void InitialiseAdvertisement();
    /// Shows the "video" interstitial if ready (after the rally, if a ball is in play).
    void PlayInterstitialAd();
    void PlayRewardedVideoAd();
    void hideBannerMannually();

    void onAdsReady(const std::string& placement) override;
    void onAdsError(const std::string& message) override;
    void onAdsStart(const std::string& placement) override;
    void onAdsFinish(const std::string& placement, eng::AdResult result) override;

    /// A mediation interstitial asked for during a rally: shown once the ball is gone.
    void deferMediationInterstitial() { pendingMediation_ = true; }
    bool hasDeferredAdvertisement() const { return pendingMediation_ || pendingVideo_; }

    /// The ads manager of the loaded scene, or nullptr.
    static AdsManager* find();

private:
    eng::Routine ShowBannerWhenReady();
    void showVideoNow_();
    bool inHomeMenu_() const;
    bool pendingMediation_ = false, pendingVideo_ = false;
    bool showsBanner_ = false;
    eng::Ref<eng::AudioSource> mutedSounds_;
};
