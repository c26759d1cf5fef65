#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// The frame-rate diagnostic: every `updatePeriod` seconds writes "Frames Per Second: N", N the
/// frames of the period over its length, rounded half to even.
class FPSDisplayer : public eng::Behaviour {
public:
    float updatePeriod = 0.5f;
    float nextUpdate = 0;
    int frames = 0;
    int fps = 0;
    eng::Ref<eng::Text> textComponent;

    void awake() override;
    void update() override;
};
