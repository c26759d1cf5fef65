#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/player/InputControls4StadiumV.h"
#include "game/player/freeze.h"

/// Opens and closes a play scene's pause menu: the menu's canvas and panel come and go, game
/// time stops and resumes at the chosen speed, and the paddle input goes off while paused and
/// comes back only if it was on (a pause during the start descent leaves it to the descent).
class PauseMenuSwitch : public eng::Behaviour {
public:
    eng::Ref<eng::Canvas> pauseCanvas;
    eng::Ref<eng::GameObject> pauseMenu;
    /// The pause button's object, hidden while the menu is up.
    eng::Ref<eng::GameObject> pauseButton;
    eng::Ref<InputControls4StadiumV> input;
    eng::Ref<freeze> gameSpeed;

    PauseMenuSwitch();
    void openPauseMenu();
    void closePauseMenu();
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
    bool inputWasOn_ = false;
};
