#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Trigger-mode switch for the front court of the warm-up rally.
class InitiateRallies_WarmUp : public eng::Behaviour {
public:
    /// The paddle whose hit triggers are switched (set-up).
    eng::Ref<eng::GameObject> BatMe;
    InitiateRallies_WarmUp();
    void initiateRallies_WarmUp();
};
