#pragma once
#include "engine/core/Behaviour.h"

/// Shared body of the result panels' rise: sets the trigger "Up" on the animator found in the
/// object's parents (the object itself first).
class PanelUpTrigger : public eng::Behaviour {
protected:
    void raise(const char* who);
};
