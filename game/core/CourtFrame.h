#pragma once
/// The court frame every rally behaviour shares: y up, the player's end at negative z, the net
/// line at z = 0, +x the player's forehand side; metres. The scene geometry and the aim tables
/// both follow these values.
#include <string_view>

namespace court {

// Table and ball.
inline constexpr float kTableTopY = 0.88f;
inline constexpr float kBallRadius = 0.02f;
/// Height of a ball centre resting on the table.
inline constexpr float kBallRestY = kTableTopY + kBallRadius;
inline constexpr float kTableHalfLength = 1.37f;  ///< z of the two ends
inline constexpr float kTableHalfWidth = 0.7625f; ///< x of the two sides
inline constexpr float kNetHeight = 0.1525f;      ///< above the table top, at z = 0

// Aim heights of the shot tables.
/// Rally aim points on the opponent's half.
inline constexpr float kAimYOpponentHalf = 0.9f;
/// Rally aim points on the player's half.
inline constexpr float kAimYPlayerHalf = 0.926f;
/// The low backhand aim point on the player's half.
inline constexpr float kAimYPlayerHalfLowBackhand = 0.791f;
/// Serve aim points on the table.
inline constexpr float kServeAimY = 0.928f;

/// Which lesson set a running scene belongs to; the player's return aims differ by group.
enum class LessonGroup {
    Forehand,     ///< "Stadium_V P1", "Stadium_V P1 II", "Stadium_V P_Step_Around_FH"
    Backhand,     ///< "Stadium_V P_BH", "Stadium_V P_BH II"
    TargetPlane,  ///< "Stadium_V P_Random", "Stadium_V P_FH_BH", "Stadium_V P_BH_Mid_FH"
    None,         ///< every other scene
};

/// Group of a scene name (exact, case-sensitive comparison).
LessonGroup lessonGroupOf(std::string_view sceneName);
/// Group of the running scene.
LessonGroup activeLessonGroup();

}  // namespace court
