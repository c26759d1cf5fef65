#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

/// On the slow-motion settings button: when its screen opens, the button's image shows the
/// switch's state.
class readSlowMoModChgColour : public eng::Behaviour {
public:
    /// Colour while slow motion is on (set-up).
    eng::Color _darkGrey = eng::Color::gray();
    /// Colour while slow motion is off (set-up).
    eng::Color _cyan{0.0f, 1.0f, 1.0f, 1.0f};

    void onEnable() override;
};
