#include "engine/services/LocalAdMediation.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "engine/services/TestAdScreen.h"

namespace eng {

LocalAdMediation::LocalAdMediation() {
    createdAt_ = now_();
    std::string r = Settings::getString(Settings::kTestAdReadiness);
    if (!r.empty()) defaultReadiness_ = AdReadiness::parse(r);
    std::string secs = Settings::getString(Settings::kTestAdSeconds);
    if (!secs.empty()) {
        float s = 0;
        auto [end, ec] = std::from_chars(secs.data(), secs.data() + secs.size(), s);
        if (ec == std::errc() && end == secs.data() + secs.size() && std::isfinite(s) && s >= 0)
            showSeconds_ = s;
        else
            Log::warning("Test advertisements: \"", Settings::kTestAdSeconds, "\" is not a number of seconds; using 3");
    }
    std::string reward = Settings::getString(Settings::kTestAdReward);
    if (reward == "declined")
        rewardOutcome_ = RewardOutcome::Declined;
    else if (!reward.empty() && reward != "granted")
        Log::warning("Test advertisements: \"", Settings::kTestAdReward, "\" is not granted or declined; using granted");
    // A real SDK's integration code configures (and so starts) it at launch.
    initialise();
}

double LocalAdMediation::now_() const { return Engine::get().time().realtimeSinceStartup; }

void LocalAdMediation::initialise() {
    if (initialised_) return;
    initialised_ = true;
    for (auto& [sdk, table] : Settings::getNestedTable(Settings::kMediationConfig))
        for (auto& [key, value] : table) config_[sdk][key] = value;
    Log::info("Ad mediation: started with test advertisements");
}

void LocalAdMediation::setSdkConfiguration(const std::string& sdkId, const std::string& key, const std::string& value) {
    initialise();
    if (sdkId.empty() || key.empty()) {
        Log::warning("Ad mediation: configuration without an SDK identifier or key ignored");
        return;
    }
    config_[sdkId][key] = value;
}

std::string LocalAdMediation::sdkConfiguration(const std::string& sdkId, const std::string& key) const {
    auto it = config_.find(sdkId);
    if (it == config_.end()) return {};
    auto jt = it->second.find(key);
    return jt == it->second.end() ? std::string() : jt->second;
}

void LocalAdMediation::setServiceTermsOptIn(bool optIn) { optIn_ = optIn; }

bool LocalAdMediation::ready_(const std::string& placement) const {
    if (placement.empty() || !initialised_ || showing_ || TestAdScreen::busy()) return false;
    auto rit = readiness_.find(placement);
    const AdReadiness& r = rit == readiness_.end() ? defaultReadiness_ : rit->second;
    switch (r.mode) {
        case AdReadiness::Mode::Never: return false;
        case AdReadiness::Mode::Always: return true;
        case AdReadiness::Mode::AfterSeconds: {
            auto it = loadedSince_.find(placement);
            double since = it == loadedSince_.end() ? createdAt_ : it->second;
            return now_() >= since + r.seconds;
        }
    }
    return false;
}

bool LocalAdMediation::isInterstitialReady(const std::string& placement) const { return ready_(placement); }
bool LocalAdMediation::isRewardedReady(const std::string& placement) const { return ready_(placement); }

void LocalAdMediation::showInterstitial(const std::string& placement) {
    if (!ready_(placement)) {
        Log::info("Ad mediation: interstitial \"", placement, "\" not ready; nothing shown");
        return;
    }
    showing_ = true;
    rewarded_ = false;
    placement_ = placement;
    showEnds_ = now_() + showSeconds_;
    ++interstitialsShown_;
    TestAdScreen::get().showFullScreen("interstitial", placement, showSeconds_);
}

void LocalAdMediation::showRewarded(const std::string& placement, RewardCallbacks callbacks) {
    PendingAnswer a{std::move(callbacks), Ref<Object>()};
    a.owner = Ref<Object>(a.callbacks.owner);
    if (!ready_(placement)) {
        unavailable_.push_back(std::move(a));
        return;
    }
    showing_ = true;
    rewarded_ = true;
    placement_ = placement;
    showEnds_ = now_() + showSeconds_;
    current_ = std::move(a);
    TestAdScreen::get().showFullScreen("rewarded", placement, showSeconds_);
}

void LocalAdMediation::setReadiness(AdReadiness readiness) {
    defaultReadiness_ = readiness;
    readiness_.clear();
}

void LocalAdMediation::setReadiness(const std::string& placement, AdReadiness readiness) { readiness_[placement] = readiness; }

void LocalAdMediation::setShowSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::warning("Test advertisements: ignored a show time that is negative or not a number");
        return;
    }
    showSeconds_ = seconds;
}

void LocalAdMediation::answer_(PendingAnswer a, bool granted, int type, int value) {
    // The asker may have been destroyed while the advertisement was up (a scene load).
    if (a.callbacks.owner && !a.owner.get()) return;
    if (granted) {
        if (a.callbacks.granted) a.callbacks.granted(type, value);
    } else if (a.callbacks.declined) {
        a.callbacks.declined();
    }
}

void LocalAdMediation::finishShow_(bool closedEarly) {
    double now = now_();
    showing_ = false;
    loadedSince_[placement_] = now;
    TestAdScreen::get().hideFullScreen();
    if (!rewarded_) return;
    rewarded_ = false;
    PendingAnswer a = std::move(current_);
    current_ = PendingAnswer{};
    // Closing a rewarded advertisement before its end declines the reward.
    answer_(std::move(a), !closedEarly && rewardOutcome_ == RewardOutcome::Granted, rewardType_, rewardValue_);
}

void LocalAdMediation::afterInput() {
    std::vector<PendingAnswer> unavailable;
    unavailable.swap(unavailable_);
    for (auto& a : unavailable) {
        if (a.callbacks.owner && !a.owner.get()) continue;
        if (a.callbacks.unavailable) a.callbacks.unavailable();
    }
    if (showing_) {
        double now = now_();
        const bool closed = TestAdScreen::get().takeCloseRequest();
        if (closed || now >= showEnds_)
            finishShow_(closed && now < showEnds_);
        else
            TestAdScreen::get().setSecondsLeft(static_cast<float>(showEnds_ - now));
    }
}

}  // namespace eng
