#pragma once
#include "game/core/Names.h"
/// Names the lesson scenes' behaviours find each other by: tags, object names and paths,
/// animator parameters. Kept beside the lesson code; the shared vocabulary is game/core/Names.h.

namespace tags {
/// The lesson-number marker `Level`.
inline constexpr const char* kLevel = "Level";
/// The practice clock's canvas (also found by the name "CanvasEffects").
inline constexpr const char* kCanvasEffects = "CanvasEffects";
/// The tips button's canvas (lessons 3 to 9).
inline constexpr const char* kCanvasTipsButton = "CanvasTipsButton";
/// The time-up screen.
inline constexpr const char* kTimesUp = "TimesUp";
/// Touch hints switched off at time-up.
inline constexpr const char* kTouchBase = "touchbase";
inline constexpr const char* kSwungOut = "swungout";
/// The instructions text of the tips switch.
inline constexpr const char* kInstructions = "Instructions";
/// The lesson results' reward doubling buttons (the reward texts are "TextCash", "TextCookies").
inline constexpr const char* kButtonDoubleCash = "ButtonDoubleCash";
inline constexpr const char* kButtonDoubleCookies = "ButtonDoubleCookies";
/// The lesson-2 coach sequence.
inline constexpr const char* kCoachHead = "Coach_head";
inline constexpr const char* kTutorTitle = "Tutor_Title";
inline constexpr const char* kTutorBallBH = "Tutor_Ball_BH";
inline constexpr const char* kTutorPaddleBH = "Tutor_Paddle_BH";
inline constexpr const char* kTutorHandBH = "Tutor_Hand_BH";
inline constexpr const char* kTutorHandBHChild = "Tutor_Hand_BH(Child)";
inline constexpr const char* kSwipeArrow = "SwipeArrow";
inline constexpr const char* kBubbleCoachTalk = "bubble_Coach_talk";
inline constexpr const char* kCoachSpeech = "Coach_Speech";
/// The practice scene's buttons the practice switches turn on and off.
inline constexpr const char* kPracticeButtons = "Practice_Buttons";
/// The warm-up video frame image.
inline constexpr const char* kVideo1 = "Video1";
}  // namespace tags

namespace objects {
/// The lesson results canvas and the pieces the clock and the grader find by name or path.
inline constexpr const char* kCanvasResults = "CanvasResults";
inline constexpr const char* kScorePivot = "ScorePivot";
inline constexpr const char* kPauseButton = "PauseCanvas/BtnPause";
inline constexpr const char* kManeuverCanvasObject = "Maneuver_Canvas";
inline constexpr const char* kClockText = "CanvasEffects/Text";
inline constexpr const char* kClockAlarm = "CanvasEffects/Clock";
inline constexpr const char* kClockScore = "CanvasEffects/Score";
inline constexpr const char* kClockLabel = "CanvasEffects/P1";
inline constexpr const char* kClockFire = "CanvasEffects/Fakefire";
inline constexpr const char* kClockFireImage = "CanvasEffects/Fire";
/// The settings panel's button a lesson presses on creation.
inline constexpr const char* kSettingsLessonButton = "Canvas/Panel4/Button4";
/// The results buttons.
inline constexpr const char* kButtonRetry = "CanvasResults/Image_Results_BG/Button Retry";
inline constexpr const char* kButtonReturn = "CanvasResults/Image_Results_BG/Button Return";
/// The entry canvas's start button (the whole screen).
inline constexpr const char* kEntryButton = "Entry_Canvas/Button";
}  // namespace objects

namespace scenes {
/// Set-up scene of the lesson menu and the quest panel on their own.
inline constexpr const char* kPracticeMenus = "PracticeMenus";
}  // namespace scenes
