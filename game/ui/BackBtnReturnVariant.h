#pragma once
#include "engine/core/Behaviour.h"

/// On a back button: Escape presses it, whatever is shown.
class BackBtnReturnVariant : public eng::Behaviour {
public:
    void update() override;
};
