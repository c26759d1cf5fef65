#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"

/// Flashes the winner's score panel: `_Color_2` for 1 s of real time, then back to `_Color_1`.
/// On a parent of each score display.
class Scoring_Colour_Change : public eng::Behaviour {
public:
    /// The panel image (set-up).
    eng::Ref<eng::Image> _Image;
    /// Resting colour. Default: a dark translucent panel.
    eng::Color _Color_1{0.1f, 0.1f, 0.15f, 0.8f};
    /// Flash colour. Default: the stadium's gold.
    eng::Color _Color_2{1.0f, 0.8f, 0.2f, 1.0f};

    Scoring_Colour_Change();
    /// Starts the flash; called on the winning display's parents when a point is scored.
    void scoring_Colour_Change();

    /// Length of the flash in seconds of real time.
    static constexpr float kFlashSeconds = 1.0f;

private:
    eng::Routine _scoring_Colour_Change();
};
