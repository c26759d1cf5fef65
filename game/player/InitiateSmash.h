#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Trigger-mode switch for the smash: only the smash trigger may fire.
class InitiateSmash : public eng::Behaviour {
public:
    /// The paddle whose hit triggers are switched (set-up).
    eng::Ref<eng::GameObject> BatMe;
    InitiateSmash();
    void initiateSmash();
};
