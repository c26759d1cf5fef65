#pragma once
/// The ad-mediation SDK without an SDK: test advertisements on the `TestAdScreen`, reported
/// like the SDK in test mode. Readiness follows `AdReadiness` per placement (default from the
/// "testAdReadiness" setting, else always), measured from creation and again from the end of
/// each advertisement. The "mediationConfig" table of the settings file is passed through
/// `setSdkConfiguration` on `initialise`. A rewarded advertisement grants when it runs to its
/// end (unless the "testAdReward" setting says "declined") and declines when the page's close
/// button is pressed before.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/AdMediation.h"
#include "engine/services/AdReadiness.h"

namespace eng {

class LocalAdMediation final : public AdMediation {
public:
    /// How a test rewarded advertisement ends.
    enum class RewardOutcome { Granted, Declined };

    LocalAdMediation();

    void initialise() override;
    bool isInitialised() const override { return initialised_; }
    void setSdkConfiguration(const std::string& sdkId, const std::string& key, const std::string& value) override;
    std::string sdkConfiguration(const std::string& sdkId, const std::string& key) const override;
    void setServiceTermsOptIn(bool optIn) override;
    bool serviceTermsOptIn() const override { return optIn_; }
    bool isInterstitialReady(const std::string& placement) const override;
    void showInterstitial(const std::string& placement) override;
    bool isRewardedReady(const std::string& placement) const override;
    void showRewarded(const std::string& placement, RewardCallbacks callbacks) override;
    bool isShowing() const override { return showing_; }

    /// Test controls.
    void setReadiness(AdReadiness readiness);
    void setReadiness(const std::string& placement, AdReadiness readiness);
    void setShowSeconds(float seconds);
    float showSeconds() const { return showSeconds_; }
    void setRewardOutcome(RewardOutcome outcome) { rewardOutcome_ = outcome; }
    /// Type and value a granted test reward reports (default 1 coins, 1).
    void setReward(int type, int value) { rewardType_ = type; rewardValue_ = value; }
    int interstitialsShown() const { return interstitialsShown_; }

    void afterInput() override;

private:
    struct PendingAnswer {
        RewardCallbacks callbacks;
        Ref<Object> owner;
    };
    double now_() const;
    bool ready_(const std::string& placement) const;
    void finishShow_(bool closedEarly);
    static void answer_(PendingAnswer a, bool granted, int type, int value);

    AdReadiness defaultReadiness_;
    std::map<std::string, AdReadiness> readiness_;
    std::map<std::string, double> loadedSince_;
    std::map<std::string, std::map<std::string, std::string>> config_;
    double createdAt_ = 0;
    bool initialised_ = false, optIn_ = false;

    bool showing_ = false, rewarded_ = false;
    std::string placement_;
    double showEnds_ = 0;
    PendingAnswer current_;
    /// Unavailable answers wait for the next frame.
    std::vector<PendingAnswer> unavailable_;
    float showSeconds_ = 3.0f;
    RewardOutcome rewardOutcome_ = RewardOutcome::Granted;
    int rewardType_ = 1, rewardValue_ = 1;
    int interstitialsShown_ = 0;
};

}  // namespace eng
