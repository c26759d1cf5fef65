#pragma once
#include <optional>

#include "engine/core/Behaviour.h"

/// Pause and resume for the pause menu: `Freeze` stops game time, `UnFreeze` resumes it at the
/// profile's speed setting.
class freeze : public eng::Behaviour {
public:
    freeze() {
        TT_OP(freeze, Freeze);
        TT_OP(freeze, UnFreeze);
    }

    /// Time scale 0; logs "called Freeze on <object name>".
    void Freeze();
    /// Time scale from the profile's `speed`; without a profile, or for an unknown speed, the
    /// time scale stays as it is (logged).
    void UnFreeze();

    /// 0 -> 1, 1 -> 0.9, 2 -> 0.8; nothing for any other value.
    static std::optional<float> timeScaleFor(int speed);
};
