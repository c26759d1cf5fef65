#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Trigger-mode switch for the back court: only the lob trigger may fire.
class InitiateLobbing : public eng::Behaviour {
public:
    /// The paddle whose hit triggers are switched (set-up).
    eng::Ref<eng::GameObject> BatMe;
    InitiateLobbing();
    void initiateLobbing();
};
