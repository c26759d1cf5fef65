#pragma once
/// Receives the advertising service's events, on the main loop. A listener that is also an
/// engine object (a behaviour) stops receiving once it is destroyed.
#include <string>

#include "engine/services/AdResult.h"

namespace eng {

class AdServiceListener {
public:
    virtual ~AdServiceListener() = default;
    virtual void onAdsReady(const std::string& placement) {}
    virtual void onAdsError(const std::string& message) {}
    virtual void onAdsStart(const std::string& placement) {}
    virtual void onAdsFinish(const std::string& placement, AdResult result) {}
};

}  // namespace eng
