#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

/// The reverse of `TurnBttnsInteractOff`: the first four buttons and the camera pan come back.
class TurnBttnsInteractableOn : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Button>> buttons;
    eng::Ref<eng::Behaviour> _panCamLeftNRight;

    TurnBttnsInteractableOn();
    void turnBttnsInteractableOn();
    void turnPointUpAndDownScriptsOn();
};
