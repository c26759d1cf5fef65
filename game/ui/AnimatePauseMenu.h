#pragma once
#include "engine/core/Behaviour.h"

/// Enables the animator of "Pause_Canvas/PauseMenu", so the menu plays its entry.
class AnimatePauseMenu : public eng::Behaviour {
public:
    AnimatePauseMenu();
    void entryPauseMenu();
};
