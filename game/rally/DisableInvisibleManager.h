#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

/// Button or animation switch: turns the paddle-visibility manager off and hides the paddle.
class DisableInvisibleManager : public eng::Behaviour {
public:
    /// The paddle-visibility manager (set-up).
    eng::Ref<eng::Behaviour> BatInvisibleScript;
    DisableInvisibleManager();
    void DisableBatInvisibleManager();
};
