#pragma once
#include "engine/core/Behaviour.h"

/// A field-of-view ease of the main camera: on its first frame the view opens to 64 degrees,
/// then narrows towards `targetFOV`. While it runs, every frame starts one more easing instance,
/// each lerping by frame time / `speed` per frame, so the ease speeds up as it goes.
class PanCamOut : public eng::Behaviour {
public:
    float targetFOV = 47.0f;
    float speed = 2.0f;
    bool justStarted = true;
    bool justStartedTwo = true;

    static constexpr float kOpenFov = 64.0f;
    static constexpr float kDone = 0.05f;

    void update() override;

private:
    eng::Routine panCamOut();
};
