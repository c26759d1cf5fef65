#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

/// While the pause menu is up: the first four buttons of the list stop taking presses and the
/// manual camera pan stops listening.
class TurnBttnsInteractOff : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Button>> buttons;
    eng::Ref<eng::Behaviour> _panCamLeftNRight;

    TurnBttnsInteractOff();
    void turnBttnsInteractOff();
    void turnPointUpAndDownScriptsOff();
};
