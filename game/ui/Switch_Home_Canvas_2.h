#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Opens the settings from a second home canvas: after 0.2 s the settings canvas object comes
/// on and that home canvas stops taking clicks.
class Switch_Home_Canvas_2 : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> settingsCanvas;
    eng::Ref<eng::GameObject> canvasHomeMenu2;

    Switch_Home_Canvas_2();
    void SwitchDelay();
    void SwitchIt();
};
