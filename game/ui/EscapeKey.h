#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

/// The paddle screen's back key: every physics step, while `CanvasRacket` is shown and Escape
/// is held, presses `ReturnButton`.
class EscapeKey : public eng::Behaviour {
public:
    eng::Ref<eng::Canvas> CanvasRacket;
    eng::Ref<eng::Button> ReturnButton;
    void fixedUpdate() override;
};
