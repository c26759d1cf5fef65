#pragma once
/// What the local advertisement implementations put on screen: a full-screen canvas reading
/// "TEST ADVERTISEMENT" with the kind, a countdown and a close button while a test
/// advertisement runs, and a small banner with the same text. The canvases are ordinary UI
/// objects of the loaded scene (drawn and clicked like any other, over everything), made on
/// first use and again after a scene load; headless runs and tests read the state.
///
/// While the full-screen page is up the game is covered, as by a real SDK's page: game time
/// holds (the time scale is 0 and comes back when the page closes) and the page's panel takes
/// every click.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/services/AdService.h"

namespace eng {

class GameObject;
class Text;

class TestAdScreen final : public EngineModule {
public:
    static constexpr const char* kText = "TEST ADVERTISEMENT";
    /// Names of the canvas objects and of the close button (for taps by name).
    static constexpr const char* kCanvasName = "TestAdCanvas";
    static constexpr const char* kCloseButtonName = "TestAdClose";
    static constexpr const char* kBannerName = "TestAdBanner";
    /// Above every canvas a scene sets up.
    static constexpr int kSortingOrder = 30000;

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

    /// The close button was pressed since the last `takeCloseRequest`.
    bool closeRequested() const { return closeRequested_; }
    /// Used by the local implementations: reads and clears the close request.
    bool takeCloseRequest();
    /// The close button's action (also for tests).
    void requestClose();

    /// Used by the local implementations.
    void showFullScreen(std::string kind, std::string placement, float seconds);
    void setSecondsLeft(float seconds);
    void hideFullScreen();
    void setBanner(bool visible, BannerPosition position);

    /// The page's objects in the loaded scene (nullptr while none is up).
    GameObject* canvasObject() const { return page_.get(); }
    GameObject* bannerObject() const { return bannerObj_.get(); }
    /// The countdown line as shown ("Closes in 3 s").
    std::string countdownText() const;

    void afterInput() override;
    int order() const override { return 10; }

private:
    void syncPage_();
    void syncBanner_();
    void buildPage_();
    void buildBanner_();

    bool fullScreen_ = false, banner_ = false, closeRequested_ = false;
    std::string kind_, placement_;
    float secondsLeft_ = 0;
    BannerPosition bannerPosition_ = BannerPosition::TopRight;
    bool holdingTime_ = false;
    float heldTimeScale_ = 1.0f;
    Ref<GameObject> page_, bannerObj_;
    Ref<Text> countdown_, title_;
};

}  // namespace eng
