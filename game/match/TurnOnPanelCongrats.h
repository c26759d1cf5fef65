#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// Shows the congratulations panel (animation event or button).
class TurnOnPanelCongrats : public eng::Behaviour {
public:
    /// The panel (set-up).
    eng::Ref<eng::GameObject> panelCongrats;

    TurnOnPanelCongrats();
    void turnOnPanelCongrats();
};
