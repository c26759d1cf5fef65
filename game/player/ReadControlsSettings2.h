#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// The settings screen: on scene start, clicks the settings button of the stored control mode
/// ("Canvas/Panel2/Button1" … "Button3") and applies that mode. Other stored values apply none.
class ReadControlsSettings2 : public eng::Behaviour {
public:
    /// The settings panel; shown for the look-up, hidden after (set-up).
    eng::Ref<eng::GameObject> Panel2;
    /// The stored "controlsPref" as read on start.
    int controlsPref = 0;

    void start() override;
};
