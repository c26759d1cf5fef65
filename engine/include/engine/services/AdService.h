#pragma once
/// The advertising service: banner, interstitial and rewarded-video placements by name, and
/// listeners for ready, error, start and finish.
///
/// Events arrive on the main loop (before the frame's updates), never inside a call here.
/// `show` of a placement that is not ready, or while another advertisement is up, ends at once
/// with an error event and finish(placement, Failed).
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AdResult.h"
#include "engine/services/AdServiceListener.h"

namespace eng {

enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };

class AdService : public EngineModule {
public:
    /// The running engine's service: the installed one, else a `LocalAdService`.
    static AdService& get();
    /// Installs an implementation (tests, a real SDK binding).
    static void install(std::unique_ptr<AdService> service);

    /// Starts the service with the game identifier of this build; `testMode` shows test ads.
    virtual void initialise(const std::string& gameId, bool testMode) = 0;
    virtual bool isInitialised() const = 0;
    /// Adds a listener (once; adding it again does nothing). It must outlive the service or be
    /// removed, unless it is an engine object (then its death removes it).
    virtual void addListener(AdServiceListener* listener) = 0;
    virtual void removeListener(AdServiceListener* listener) = 0;

    virtual bool isReady(const std::string& placement) const = 0;
    /// Shows an interstitial or rewarded placement.
    virtual void show(const std::string& placement) = 0;
    virtual bool isShowing() const = 0;

    virtual void setBannerPosition(BannerPosition position) = 0;
    /// Shows the banner placement (nothing when it is not ready).
    virtual void showBanner(const std::string& placement) = 0;
    virtual void hideBanner() = 0;
    virtual bool isBannerShown() const = 0;
};

}  // namespace eng
