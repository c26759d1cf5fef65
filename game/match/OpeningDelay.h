#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

/// Hides the result screen's yellow box images for the first 3 s of game time.
class OpeningDelay : public eng::Behaviour {
public:
    /// The images (set-up).
    std::vector<eng::Ref<eng::Image>> YellowBox1_Images;

    static constexpr float kHiddenSeconds = 3.0f;

    OpeningDelay();
    void awake() override;
    /// Delayed call: shows the images again.
    void YellowBoxOn();

private:
    void setImages(bool on);
};
