#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Trigger-mode switch for the back court of the warm-up rally.
class InitiateLobbing_WarmUp : public eng::Behaviour {
public:
    /// The paddle whose hit triggers are switched (set-up).
    eng::Ref<eng::GameObject> BatMe;
    InitiateLobbing_WarmUp();
    void initiateLobbing_WarmUp();
};
