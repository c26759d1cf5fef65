#pragma once
/// The ad-mediation SDK: interstitial and rewarded placements with readiness, reward
/// callbacks, a service-terms opt-in and per-SDK configuration.
///
/// Exactly one of the three reward callbacks runs per `showRewarded`, on the main loop (never
/// inside the call itself): granted when the advertisement was watched, declined when it was
/// closed early, unavailable when none could be shown. Callbacks whose owner object has died
/// in the meantime are dropped.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace eng {

class Object;

struct RewardCallbacks {
    /// Reward type (0 item, 1 coins) and value as the SDK reports them.
    std::function<void(int type, int value)> granted;
    std::function<void()> declined;
    std::function<void()> unavailable;
    /// When set, the callbacks run only while this object lives (a behaviour's `this`).
    Object* owner = nullptr;
};

class AdMediation : public EngineModule {
public:
    /// The running engine's SDK: the installed one, else a `LocalAdMediation`.
    static AdMediation& get();
    static void install(std::unique_ptr<AdMediation> sdk);

    /// Starts the SDK (done by `setSdkConfiguration` too); idempotent.
    virtual void initialise() = 0;
    virtual bool isInitialised() const = 0;
    /// Initialises, then passes `key` = `value` to the SDK `sdkId`. Values are never logged.
    virtual void setSdkConfiguration(const std::string& sdkId, const std::string& key, const std::string& value) = 0;
    /// The value passed for `sdkId`/`key`, or "".
    virtual std::string sdkConfiguration(const std::string& sdkId, const std::string& key) const = 0;

    /// The player's opt-in to the advertising service terms (default false).
    virtual void setServiceTermsOptIn(bool optIn) = 0;
    virtual bool serviceTermsOptIn() const = 0;

    virtual bool isInterstitialReady(const std::string& placement) const = 0;
    /// Shows an interstitial; when none is ready it logs and shows nothing.
    virtual void showInterstitial(const std::string& placement) = 0;
    virtual bool isRewardedReady(const std::string& placement) const = 0;
    virtual void showRewarded(const std::string& placement, RewardCallbacks callbacks) = 0;
    virtual bool isShowing() const = 0;
};

}  // namespace eng
