#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

/// A button that loads a scene, optionally after a delay. Buttons reading "Exit" or "Return"
/// (or tagged "Return") always go to the home menu; in a practice lesson every other button
/// except "Next" retries the lesson.
class SceneChange : public eng::Behaviour {
public:
    /// The scene to load (set-up).
    std::string screenName;
    /// Seconds of game time before the load; 0 or less loads at once.
    float loadDelay = 0.0f;
    /// The full-screen fade (set-up); held, this variant plays no fade.
    eng::Ref<eng::Animator> _FadeAnimator;

    SceneChange();
    void awake() override;

    /// The click handler: UI input off, then the load now or after `loadDelay`.
    void LoadScene();
    /// The second half: loads the home menu or `screenName`.
    void StartLoadScene();

    /// The scene this button loads now.
    std::string destination() const;

private:
    bool goesHome() const;
    static void setUiInput(bool on);
};
