#pragma once
/// Rules shared by the ball's behaviours: scene-kind questions, the touch reminder, the rally
/// hit counter, awarding a point and restoring the game speed when a rally ends.
#include "engine/core/GameObject.h"

namespace eng {
class AudioSource;
}
class What_Scene_Is_This;
class HitCountDisplay;

namespace ballrules {

/// Standard match or legend scene: points are awarded.
bool isMatchScene(const What_Scene_Is_This* marker);
/// Any of the five mode flags other than the easy-legend one (stroke detection runs).
bool anyModeFlag(const What_Scene_Is_This* marker);

/// Shows or hides the touch reminder (the image on "Reminder", the text on "ReminderText").
void setTouchReminder(bool shown);

/// The counter on `holder` (the "HitCountDisplay" object), or nullptr.
HitCountDisplay* hitCounterOn(const eng::GameObject* holder);

/// Which score display wins the rally.
enum class PointTo { Player, Opponent };

/// Sends the point message to the winner's display; with `flourish` also flashes its colour,
/// plays its scoring sound (both found on the display or its parents) and asks the camera to
/// re-centre quickly through the `Ball_Checker_If_Null` on `ballNullManager`.
void awardPoint(PointTo winner, bool flourish, eng::GameObject* ballNullManager);

/// Time scale from the profile's speed setting: 0 -> 1, 1 -> 0.9, 2 -> 0.8; any other value
/// leaves it. Without a profile holder the never-saved setting 0 applies.
void restoreGameSpeed();

/// The end of every rally: the hit counter on `hitCounterHolder` back to 0, the touch reminder
/// hidden, the game speed restored and the ball destroyed (at the end of the frame).
void endRally(eng::GameObject& ball, eng::GameObject* hitCounterHolder);

/// Half of the court a ball is over, from its location tracker (or its position without one):
/// +1 the opponent's, -1 the player's, 0 exactly over the net line.
int ballHalf(const eng::GameObject& ball);

/// The sound source of the serve's throw-in ball (tagged "PPBall_ThrowIn"), or nullptr.
eng::AudioSource* throwInSound();

/// Calls `op` as a message on `object`, else on its nearest parent that offers it.
/// Returns whether any behaviour received it.
bool sendMessageUpwards(eng::GameObject* object, std::string_view op);

}  // namespace ballrules
