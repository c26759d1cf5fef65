#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"

/// The home menu's back key: held while the home buttons are shown (and `HomeState` is set), it
/// opens the quit canvas, and 0.5 s later arms the quit handler (`escapeScript`).
class BackButtonExitMenu : public eng::Behaviour {
public:
    eng::Ref<eng::Canvas> HomeMenuButtonCanvas;
    eng::Ref<eng::Canvas> QuitCanvas;
    /// The quit handler (`BackButtonQuitGame`), enabled 0.5 s after the quit canvas (set-up).
    eng::Ref<eng::Behaviour> escapeScript;
    bool HomeState = true;
    static constexpr float kArmDelay = 0.5f;

    BackButtonExitMenu();
    void fixedUpdate() override;
    /// Another canvas took over the screen: the back key leaves the quit canvas alone.
    void turnHomeStateToFalse();
    /// Back on the home buttons: after 0.5 s the back key opens the quit canvas again.
    void turnHomeStateToTrue();
    void homeStateOn();
    void enableEscapeScript();
};
