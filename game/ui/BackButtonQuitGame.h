#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"

/// Quits the application when Escape is held on a physics step while its quit canvas is shown.
class BackButtonQuitGame : public eng::Behaviour {
public:
    eng::Ref<eng::Canvas> QuitCanvas;
    void fixedUpdate() override;
};
