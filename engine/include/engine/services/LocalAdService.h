#pragma once
/// The advertising service without an SDK: test advertisements on the `TestAdScreen`.
///
/// `show` of a ready placement raises start on the next frame, keeps the test page up for
/// `showSeconds()` of real time and then raises finish with `outcome()` (the "testAdOutcome"
/// setting, else Finished; Failed means nothing is shown), or Skipped when the page's close
/// button is pressed before the end. Readiness follows `AdReadiness` per placement (default from the
/// "testAdReadiness" setting, else always), measured from `initialise`.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/AdReadiness.h"
#include "engine/services/AdService.h"

namespace eng {

class LocalAdService final : public AdService {
public:
    LocalAdService();

    void initialise(const std::string& gameId, bool testMode) override;
    bool isInitialised() const override { return initialised_; }
    void addListener(AdServiceListener* listener) override;
    void removeListener(AdServiceListener* listener) override;
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement) override;
    bool isShowing() const override { return !showing_.empty(); }
    void setBannerPosition(BannerPosition position) override;
    void showBanner(const std::string& placement) override;
    void hideBanner() override;
    bool isBannerShown() const override { return bannerShown_; }

    /// Test controls.
    void setReadiness(AdReadiness readiness);
    void setReadiness(const std::string& placement, AdReadiness readiness);
    void setShowSeconds(float seconds);
    float showSeconds() const { return showSeconds_; }
    void setOutcome(AdResult result) { outcome_ = result; }
    AdResult outcome() const { return outcome_; }
    bool testMode() const { return testMode_; }

    void afterInput() override;

private:
    struct Listener {
        AdServiceListener* ptr;
        Ref<Object> owner;
        bool isObject;
    };
    struct Event {
        enum class Kind { Ready, Error, Start, Finish } kind;
        std::string placement;
        AdResult result = AdResult::Failed;
    };
    double now_() const;
    const AdReadiness& readinessFor_(const std::string& placement) const;
    void post_(Event e) { events_.push_back(std::move(e)); }
    void dispatch_(const Event& e);

    std::vector<Listener> listeners_;
    std::vector<Event> events_;
    AdReadiness defaultReadiness_;
    std::map<std::string, AdReadiness> readiness_;
    /// Per placement: real time from which it counts as ready (after init, after each show).
    std::map<std::string, double> loadedSince_;
    /// Placements the game asked about, and those whose readiness was announced.
    mutable std::vector<std::string> known_;
    std::vector<std::string> readyAnnounced_;
    double initTime_ = 0;
    std::string showing_;
    double showEnds_ = 0;
    float showSeconds_ = 3.0f;
    AdResult outcome_ = AdResult::Finished;
    BannerPosition bannerPosition_ = BannerPosition::TopRight;
    bool initialised_ = false, testMode_ = true, bannerShown_ = false;
};

}  // namespace eng
