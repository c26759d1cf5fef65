#include "engine/services/LocalAdService.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "engine/services/TestAdScreen.h"

namespace eng {

namespace {
template <class V> bool contains(const V& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
float showSecondsSetting() {
    std::string text = Settings::getString(Settings::kTestAdSeconds);
    if (text.empty()) return 3.0f;
    float s = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), s);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(s) || s < 0) {
        Log::warning("Test advertisements: \"", Settings::kTestAdSeconds, "\" is not a number of seconds; using 3");
        return 3.0f;
    }
    return s;
}
AdResult outcomeSetting() {
    std::string text = Settings::getString(Settings::kTestAdOutcome);
    if (text.empty() || text == "finished") return AdResult::Finished;
    if (text == "skipped") return AdResult::Skipped;
    if (text == "failed") return AdResult::Failed;
    Log::warning("Test advertisements: \"", Settings::kTestAdOutcome, "\" is not finished, skipped or failed; using finished");
    return AdResult::Finished;
}
}  // namespace

LocalAdService::LocalAdService() {
    std::string r = Settings::getString(Settings::kTestAdReadiness);
    if (!r.empty()) defaultReadiness_ = AdReadiness::parse(r);
    showSeconds_ = showSecondsSetting();
    outcome_ = outcomeSetting();
}

double LocalAdService::now_() const { return Engine::get().time().realtimeSinceStartup; }

void LocalAdService::initialise(const std::string& gameId, bool testMode) {
    if (initialised_) return;
    initialised_ = true;
    testMode_ = testMode;
    initTime_ = now_();
    // The local service only ever shows test advertisements; the identifier just has to be set up.
    if (gameId.empty()) Log::info("Advertising service: no game identifier in the settings; test advertisements only");
    Log::info("Advertising service: started with test advertisements");
}

void LocalAdService::addListener(AdServiceListener* listener) {
    if (!listener) return;
    for (auto& l : listeners_)
        if (l.ptr == listener) return;
    auto* obj = dynamic_cast<Object*>(listener);
    listeners_.push_back({listener, Ref<Object>(obj), obj != nullptr});
}

void LocalAdService::removeListener(AdServiceListener* listener) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.ptr == listener; });
}

const AdReadiness& LocalAdService::readinessFor_(const std::string& placement) const {
    auto it = readiness_.find(placement);
    return it == readiness_.end() ? defaultReadiness_ : it->second;
}

bool LocalAdService::isReady(const std::string& placement) const {
    if (placement.empty()) return false;
    if (!contains(known_, placement)) known_.push_back(placement);
    if (!initialised_ || isShowing()) return false;
    const AdReadiness& r = readinessFor_(placement);
    switch (r.mode) {
        case AdReadiness::Mode::Never: return false;
        case AdReadiness::Mode::Always: return true;
        case AdReadiness::Mode::AfterSeconds: {
            auto it = loadedSince_.find(placement);
            double since = it == loadedSince_.end() ? initTime_ : it->second;
            return now_() >= since + r.seconds;
        }
    }
    return false;
}

void LocalAdService::show(const std::string& placement) {
    // A failing SDK reports the show as failed without putting anything up.
    if (!isReady(placement) || TestAdScreen::busy() || outcome_ == AdResult::Failed) {
        post_({Event::Kind::Error, placement, AdResult::Failed});
        post_({Event::Kind::Finish, placement, AdResult::Failed});
        return;
    }
    showing_ = placement;
    showEnds_ = now_() + showSeconds_;
    std::erase(readyAnnounced_, placement);
    std::string kind = placement.find("ewarded") != std::string::npos ? "rewarded" : "interstitial";
    TestAdScreen::get().showFullScreen(kind, placement, showSeconds_);
    post_({Event::Kind::Start, placement, AdResult::Failed});
}

void LocalAdService::setBannerPosition(BannerPosition position) {
    bannerPosition_ = position;
    if (bannerShown_) TestAdScreen::get().setBanner(true, position);
}

void LocalAdService::showBanner(const std::string& placement) {
    if (!isReady(placement)) {
        post_({Event::Kind::Error, placement, AdResult::Failed});
        return;
    }
    bannerShown_ = true;
    TestAdScreen::get().setBanner(true, bannerPosition_);
}

void LocalAdService::hideBanner() {
    bannerShown_ = false;
    TestAdScreen::get().setBanner(false, bannerPosition_);
}

void LocalAdService::setReadiness(AdReadiness readiness) {
    defaultReadiness_ = readiness;
    readiness_.clear();
}

void LocalAdService::setReadiness(const std::string& placement, AdReadiness readiness) { readiness_[placement] = readiness; }

void LocalAdService::setShowSeconds(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::warning("Test advertisements: ignored a show time that is negative or not a number");
        return;
    }
    showSeconds_ = seconds;
}

void LocalAdService::dispatch_(const Event& e) {
    // Copy: a listener may add or remove listeners while it is called.
    std::vector<Listener> current = listeners_;
    for (const Listener& l : current) {
        if (l.isObject && !l.owner.get()) continue;
        if (std::none_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.ptr == l.ptr; })) continue;
        switch (e.kind) {
            case Event::Kind::Ready: l.ptr->onAdsReady(e.placement); break;
            case Event::Kind::Error: l.ptr->onAdsError("Placement \"" + e.placement + "\" could not be shown"); break;
            case Event::Kind::Start: l.ptr->onAdsStart(e.placement); break;
            case Event::Kind::Finish: l.ptr->onAdsFinish(e.placement, e.result); break;
        }
    }
}

void LocalAdService::afterInput() {
    std::erase_if(listeners_, [](const Listener& l) { return l.isObject && !l.owner.get(); });
    double now = now_();
    if (!showing_.empty()) {
        // Closed by the player before the end: skipped.
        const bool closed = TestAdScreen::get().takeCloseRequest();
        if (closed || now >= showEnds_) {
            std::string placement = std::move(showing_);
            showing_.clear();
            loadedSince_[placement] = now;
            TestAdScreen::get().hideFullScreen();
            post_({Event::Kind::Finish, placement, closed && now < showEnds_ ? AdResult::Skipped : outcome_});
        } else {
            TestAdScreen::get().setSecondsLeft(static_cast<float>(showEnds_ - now));
        }
    }
    if (initialised_) {
        for (const std::string& p : std::vector<std::string>(known_)) {
            if (!contains(readyAnnounced_, p) && isReady(p)) {
                readyAnnounced_.push_back(p);
                post_({Event::Kind::Ready, p, AdResult::Failed});
            }
        }
    }
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& e : events) dispatch_(e);
}

}  // namespace eng
