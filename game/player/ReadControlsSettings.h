#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Stadium scenes with the pause menu: on scene start, re-applies the stored control mode and
/// marks its button cyan (the other two dark grey). A stored value other than 1..3 applies none.
class ReadControlsSettings : public eng::Behaviour {
public:
    /// The pause menu holding the three mode buttons; shown for the look-up, hidden after (set-up).
    eng::Ref<eng::GameObject> PauseMenu;
    /// The stored "controlsPref" as read on start.
    int controlsPref = 0;

    void start() override;
};
