#pragma once
/// What the scene-change buttons share (`SceneChange`, `SceneChangeSimple`, `SceneChangeZen`,
/// `SceneChange2`, `SceneChange3`, `TapToLoadScene`): the click turns the user-interface input
/// off at once, then loads `destination()` now or after `loadDelay` seconds of game time.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class SceneChangeBase : public eng::Behaviour {
public:
    /// The scene to load (set-up).
    std::string screenName;
    /// Seconds of game time before the load; 0 or less loads at once.
    float loadDelay = 0.0f;
    /// The full-screen fade (set-up); only the lesson and legend starts play it themselves.
    eng::Ref<eng::Animator> _FadeAnimator;

    /// The click handler: input off, then the second half now or after `loadDelay`.
    void LoadScene();
    /// The second half: loads `destination()`.
    void StartLoadScene();

    /// The scene this button loads now.
    virtual std::string destination() const { return screenName; }
    /// True once this button asked for a load (a second click changes nothing).
    bool loadRequested() const { return requested_; }

protected:
    SceneChangeBase();
    /// Runs at the click, before the input goes off (the variants' log lines and fades).
    virtual void onClick() {}
    /// Runs in the second half, before the load.
    virtual void beforeLoad() {}
    /// The creation rule of `SceneChange` and `SceneChangeZen`: in a practice lesson every
    /// button but "Next" reloads the lesson.
    void retryLessonUnlessNext();

private:
    bool requested_ = false;
};
