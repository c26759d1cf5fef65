#pragma once
/// What the local advertisement implementations put on screen: a full-screen page reading
/// "TEST ADVERTISEMENT" while a test advertisement runs, and a small banner with the same
/// text. Pure state: the desktop renderer draws it over everything; headless runs and tests
/// read it.
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"

namespace eng {

class TestAdScreen final : public EngineModule {
public:
    static constexpr const char* kText = "TEST ADVERTISEMENT";

    static TestAdScreen& get();
    /// A full-screen test advertisement is up (false when the screen was never used).
    static bool busy();

    bool fullScreenVisible() const { return fullScreen_; }
    /// "interstitial" or "rewarded".
    const std::string& kind() const { return kind_; }
    const std::string& placement() const { return placement_; }
    /// Seconds of real time left before it closes.
    float secondsLeft() const { return secondsLeft_; }

    bool bannerVisible() const { return banner_; }
    BannerPosition bannerPosition() const { return bannerPosition_; }

    /// Used by the local implementations.
    void showFullScreen(std::string kind, std::string placement, float seconds);
    void setSecondsLeft(float seconds) { secondsLeft_ = seconds; }
    void hideFullScreen();
    void setBanner(bool visible, BannerPosition position);

private:
    bool fullScreen_ = false, banner_ = false;
    std::string kind_, placement_;
    float secondsLeft_ = 0;
    BannerPosition bannerPosition_ = BannerPosition::TopRight;
};

}  // namespace eng
