#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

/// A home-menu button of a mode built elsewhere: on a click it opens the mode's canvas when the
/// scene has an object of that name, or loads the mode's scene when it is registered, and
/// otherwise logs one line that the mode is not available yet. So the menu needs no change when
/// the mode's canvas or scene arrives.
class OpenModeButton : public eng::Behaviour {
public:
    /// The mode as the log names it ("Shop", "Legends", ...) (set-up).
    std::string modeName;
    /// Root object of the mode's canvas in this scene (set-up; empty: none).
    std::string canvasName;
    /// The mode's scene (set-up; empty: none).
    std::string sceneName;
    /// Seconds between the click and the load, for the fade (set-up).
    float loadDelay = 0.6f;
    /// The full-screen fade played before a load (set-up).
    eng::Ref<eng::Animator> _FadeAnimator;

    OpenModeButton();
    void openMode();
    void loadModeScene();

    /// What a click does now.
    enum class Action { OpenCanvas, LoadScene, NotAvailable };
    Action action() const;
};
