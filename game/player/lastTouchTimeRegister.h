#pragma once
#include "engine/core/Behaviour.h"

/// On the object tagged "LastTouchDetect": remembers when the screen was last touched, so a
/// ball lost just after a touch near it can still be returned.
class lastTouchTimeRegister : public eng::Behaviour {
public:
    /// Before the first touch: far in the past, so no touch counts as recent.
    static constexpr float kNeverTouched = -1.0e9f;
    /// Game time (scaled clock, seconds) of the last frame with at least one touch.
    float lastTouchTime = kNeverTouched;

    void update() override;
};
