#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Trigger-mode switch for the front court: only the rally trigger may fire.
class InitiateRallies : public eng::Behaviour {
public:
    /// The paddle whose hit triggers are switched (set-up).
    eng::Ref<eng::GameObject> BatMe;
    InitiateRallies();
    void initiateRallies();
};
