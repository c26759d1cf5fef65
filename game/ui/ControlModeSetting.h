#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

/// A control-mode button of the settings panel outside a match: a press stores its mode in
/// "controlsPref" (the match applies it at its start); the stored mode's button shows cyan and
/// the other mode buttons beside it dark grey.
class ControlModeSetting : public eng::Behaviour {
public:
    /// 1 automatic, 2 semi-automatic, 3 manual (set-up).
    int mode = 1;
    eng::Color chosen{0.0f, 0.85f, 0.95f, 1.0f};
    eng::Color other{0.25f, 0.25f, 0.25f, 1.0f};

    ControlModeSetting();
    void start() override;
    void chooseMode();

private:
    void colourSiblings(int stored);
};
