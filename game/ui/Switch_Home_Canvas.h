#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

/// The home menu's switch between its canvases and the settings canvas, behind the fade.
class Switch_Home_Canvas : public eng::Behaviour {
public:
    /// Canvases whose click detection comes back with `SwitchItD` (set-up).
    std::vector<eng::Ref<eng::GameObject>> canvasHomeMenu3;
    /// The full-screen fade (set-up).
    eng::Ref<eng::Animator> _animatorBlackOut;
    /// The settings canvas (set-up).
    eng::Ref<eng::Canvas> settingsCanvas;
    /// Shows the black cover while the settings come in (set-up; enabled by `SwitchItE`).
    eng::Ref<eng::Behaviour> callUpBlackIn;

    static constexpr float kSwitchDelay = 0.2f;

    Switch_Home_Canvas();
    /// Back from the settings: after 0.2 s, `SwitchItD`.
    void SwitchDelayD();
    /// Home clicks on, fade to clear, settings canvas off.
    void SwitchItD();
    /// Into the settings: fade to black now, after 0.2 s `SwitchItE`.
    void SwitchDelayE();
    /// Settings canvas and its black cover on.
    void SwitchItE();
    /// Fade to black only.
    void SwitchDelayF();
};
