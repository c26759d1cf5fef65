#pragma once
/// Every key the game reads or writes in the stored preferences (eng::Prefs), in one place.
/// An absent integer reads 0, an absent text reads empty. Writers that "then save" flush the
/// store (eng::Prefs::save()) right after writing.
#include <array>

namespace prefkeys {

/// int: control mode, 1 automatic, 2 semi-automatic, 3 manual; 0 (absent) applies none.
inline constexpr const char* kControlsPref = "controlsPref";
/// int: 1 shows the first paddle base, 2 the second; nothing in the game writes it.
inline constexpr const char* kBatBase = "BatBase";
/// int: total points played in the last match; written at every change of the shown total, then saved.
inline constexpr const char* kLegendsTotalScore = "Legendstotalscore";
/// int: games played in the last match (2 or 3).
inline constexpr const char* kMatchPointsTotal = "matchPointsTotal";
/// int: game scores of the last match, player and opponent per game.
inline constexpr const char* kMatchOneMyScore = "matchOneMyScore";
inline constexpr const char* kMatchOneAIScore = "matchOneAIScore";
inline constexpr const char* kMatchTwoMyScore = "matchTwoMyScore";
inline constexpr const char* kMatchTwoAIScore = "matchTwoAIScore";
inline constexpr const char* kMatchThreeMyScore = "matchThreeMyScore";
inline constexpr const char* kMatchThreeAIScore = "matchThreeAIScore";
/// int: 1 once quest n (1..12) was claimed, then saved; index n - 1.
inline constexpr std::array<const char*, 12> kQuestClaimed = {"QL1", "QL2", "QL3", "QL4",  "QL5",  "QL6",
                                                              "QL7", "QL8", "QL9", "QL10", "QL11", "QL12"};
/// int: earnings of the current practice run (0 at its start, +500 cash / +5 cookies per award).
inline constexpr const char* kCashEarned = "cashEarned";
inline constexpr const char* kCookiesEarned = "cookiesEarned";
/// int: master sound on (1) or off (0).
inline constexpr const char* kAudioListener = "_audioListender";
/// int: the home menu's music on (1) or off (0); absent or unusable reads as on.
inline constexpr const char* kBgMusic = "_bgMusic";
/// text: language of the settings panel, "chi" or "eng".
inline constexpr const char* kWhatLang = "whatlang";
/// text: "Standby" while claiming the daily reward, then the server time of day of the claim.
inline constexpr const char* kTimer = "_timer";
/// int: server date number of the last daily-reward claim.
inline constexpr const char* kDate = "_date";
/// float: seconds since application start at the last advertisement, then saved.
inline constexpr const char* kLastAdTime = "lastAdTime";

}  // namespace prefkeys
