#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/player/InputControls4StadiumV.h"

/// The pause button's memory: `pauseBttnPressed` records the press; `callResumeButtonScripts`,
/// only after one, hides the pause menu and its panel and gives back the touch input and the
/// four menu buttons.
class PauseBttnPressed : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> PauseMenu;
    eng::Ref<eng::GameObject> Panel;
    /// The resume button's object, whose touch switch (`ReenableTouchMethods`) runs (set-up).
    eng::Ref<eng::GameObject> _BttnResume;
    /// The four menu buttons made interactable again (set-up).
    std::array<eng::Ref<eng::Button>, 4> menuButtons;
    bool pressed = false;

    PauseBttnPressed();
    void pauseBttnPressed();
    void callResumeButtonScripts();
};
