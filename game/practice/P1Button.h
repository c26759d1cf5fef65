#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

/// A lesson's settings shortcut: opens the settings canvas's control panel (1) or language
/// panel (2).
class P1Button : public eng::Behaviour {
public:
    int buttoni = 1;
    eng::Ref<eng::GameObject> maincanvas;

    P1Button();
    void clicked();
};
