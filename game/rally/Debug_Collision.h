#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

/// Diagnostic label: shows "Debugging..." on creation.
class Debug_Collision : public eng::Behaviour {
public:
    eng::Ref<eng::Text> debugText;
    void awake() override;
};
