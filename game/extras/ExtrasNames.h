#pragma once
/// Tags, objects and layers of the game's own additions (replay, statistics, spin view).
namespace extras {

/// The object carrying `MatchStatistics` and the one carrying `InstantReplay`.
inline constexpr const char* kMatchStatisticsTag = "MatchStatistics";
inline constexpr const char* kInstantReplayTag = "InstantReplay";
/// The replay's stand-ins for the ball and the paddles: only the replay camera sees this layer.
inline constexpr int kReplayLayer = 30;
/// The ball's printed mark, a child of the ball.
inline constexpr const char* kSpinMarkObject = "SpinMark";

}  // namespace extras
