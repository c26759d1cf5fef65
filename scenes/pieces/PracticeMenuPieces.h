#pragma once
/// The home menu's practice parts: the lesson menu and the quest panel. Each builds one hidden
/// root canvas under the name its home button opens ("CanvasPractice", "CanvasQuests"), with a
/// close button of its own; the profile holder (tag "Saving") must be in the scene.
#include "engine/core/Scene.h"

namespace scenes::pieces {

/// Lesson chooser (title, number, description, picture, lock), start button for the shown
/// lesson, the practice entry for the current lesson. Returns the canvas object.
eng::GameObject* buildLessonMenu(eng::Scene& scene);
/// Three stroke quests and nine lesson quests with their twelve claim buttons; a claim pays
/// its reward through the crediting rule once. Returns the canvas object.
eng::GameObject* buildQuestPanel(eng::Scene& scene);

/// Rewards of the claims: stroke quests, lesson quests (cash, cookies).
inline constexpr int kStrokeQuestCash = 1000, kStrokeQuestCookies = 10;
inline constexpr int kLessonQuestCash = 500, kLessonQuestCookies = 5;
/// Targets of the three stroke quests: top spins, step-around forehands, drop shots.
inline constexpr int kTopSpinTarget = 50, kStepAroundTarget = 20, kDropShotTarget = 10;

}  // namespace scenes::pieces
