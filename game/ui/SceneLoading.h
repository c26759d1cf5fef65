#pragma once
/// What every scene-change button shares: switching the scene's user-interface input, the
/// full-screen fade, the guarded load, and the lesson and legend scene tables.
#include <string>

namespace eng {
class Animator;
}

namespace sceneflow {

/// Turns the loaded scene's event system on or off (found even while it is off).
void setUiInput(bool on);
/// Requests the load of `name` at the end of the frame. An unknown name is logged and gives
/// the input back, so the scene is not left with nothing to press.
bool load(const std::string& name);
/// Sets "BlackOutInt" to `value` and fires "BlackOutTrig" on the fade (nothing without one).
void fade(eng::Animator* fadeAnimator, int value);
/// Sets `intName` to `value`, then fires `trigger` (menu, loading-page and camera animators).
void setIntAndTrigger(eng::Animator* animator, const char* intName, int value, const char* trigger);

/// The scene of lesson 1..9, or nullptr for another number.
const char* lessonScene(int lesson);
/// The scene of legend opponent 1..12 (1..6 easy, 7..12 normal), or nullptr.
const char* legendScene(int opponent);

}  // namespace sceneflow
