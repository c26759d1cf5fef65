#pragma once
#include "engine/core/Behaviour.h"
#include "game/player/EnableRayCast.h"

/// Button relay that switches the clickable hint text on.
class RemoteEnableRayCast : public eng::Behaviour {
public:
    /// The hint's behaviour (set-up).
    eng::Ref<EnableRayCast> _enableRayCastScript;

    RemoteEnableRayCast();
    void remoteEnableRayCast();
};
