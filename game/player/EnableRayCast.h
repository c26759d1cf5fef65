#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// Clickable hint text: switched on at once for a returning player (profile `firstTime` > 0),
/// otherwise when a button asks for it (`RemoteEnableRayCast`).
class EnableRayCast : public eng::Behaviour {
public:
    /// The hint text (set-up).
    eng::Ref<eng::Text> _text;
    /// Seconds before the text becomes clickable; 0 for a returning player.
    float DelayClickableTime = 0;

    EnableRayCast();
    /// Reads the profile, so it runs once every awake (the profile's load) has run.
    void start() override;
    /// Enables `_text`.
    void checkRayCast();
};
