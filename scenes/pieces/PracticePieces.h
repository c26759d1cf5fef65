#pragma once
/// Pieces the practice scenes (lessons, warm-up rally) add to the rally pieces.
#include "engine/core/Scene.h"
#include "engine/math/Math.h"

namespace eng {
class Button;
}

namespace scenes::pieces {

/// Turns the rally paddle made by `createPlayerPaddle` into the lessons' paddle: its rally
/// members and swept test stand down, the practice members (`BatMe_Trigger_III_P` on the paddle
/// and the five blocks, `SecondaryCollisionDetection_P`, `BatMe_Sound_P`) take over, and the
/// court-mode switches, which would re-arm the rally members, are removed from play.
void makePracticePaddle(eng::Scene& scene, eng::GameObject& holder);
/// The match camera's follower on "CameraHolder" (`enabled` as given; a lesson enables it at
/// time-up) and the audio listener on the main camera.
void createPracticeCamera(eng::Scene& scene, bool autoCamEnabled);

/// The tips button (tag "ButtonTips") at the left edge, in colour state `color`: its clicks
/// cycle the state and switch the instructions.
eng::Button* createTipsButton(eng::Transform& parent, int color);
/// The touch reminder (tags "Reminder", "ReminderText"), hidden.
void createTouchReminder(eng::Transform& parent);

/// The canvas "PauseCanvas" (tag "PauseCanvas") with the pause button "BtnPause" at `at`, and
/// the pause menu it opens (Resume, Home; Escape and the device back key press the button):
/// game time stops and comes back at the speed setting; with `practiceClock` (a lesson) the
/// clock's ticking pauses too. Call after the paddle is made.
eng::Button* createPracticePause(eng::Scene& scene, eng::Vec2 at, bool practiceClock);

}  // namespace scenes::pieces
