#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Text;
}

/// The grade letter's scale: (10, 10) on start; while its text is on, each frame's routine
/// settles it a second later. The visible zoom is the letter's animator.
class ZoomDown : public eng::Behaviour {
public:
    eng::Ref<eng::Text> ABCDE_L;
    float scale = 10;
    float newScaleX = 10;
    float newScaleY = 10;

    void awake() override;
    void start() override;
    void update() override;

private:
    eng::Routine zoomDown();
};
