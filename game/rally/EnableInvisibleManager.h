#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

/// Button or animation switch: turns the paddle-visibility manager back on after 0.1 s.
class EnableInvisibleManager : public eng::Behaviour {
public:
    eng::Ref<eng::Behaviour> BatInvisibleScript;
    EnableInvisibleManager();
    void enableInvisibleManager();
    /// Delayed call of `enableInvisibleManager`.
    void Delay();
    static constexpr float kDelaySeconds = 0.1f;
};
