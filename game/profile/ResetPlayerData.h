#pragma once
#include "engine/core/Behaviour.h"

/// Development aid: while the R key is held, every physics step resets the profile's progress,
/// currencies, flags, counters and grades, then saves and reloads. The four reserved date fields
/// are kept. The equipped paddle goes back to the base paddle (1), the one value every paddle
/// display can show.
class ResetPlayerData : public eng::Behaviour {
public:
    void fixedUpdate() override;

    /// Applies the reset to `player` (no save).
    static void resetFields(class Player& player);
};
