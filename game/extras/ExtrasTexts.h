#pragma once
/// The words of the replay and the statistics page in the twelve languages (columns in the order
/// of `eng::Localization::kLanguages`).
#include <array>
#include <string_view>

namespace extras {

using Words = std::array<const char*, 12>;

/// The column of the current language (English for any other name).
const char* pick(const Words& words);
const char* pick(const Words& words, std::string_view language);

extern const Words kReplay;          ///< the score board's button
extern const Words kReplayLabel;     ///< shown while a replay plays
extern const Words kStats;           ///< the result panel's button and the page's title
extern const Words kBack;            ///< closes the page
extern const Words kLandingMap;      ///< over the table map
extern const Words kRallyLengths;    ///< over the bar chart
extern const Words kStrokesPerRally; ///< the chart's horizontal axis
extern const Words kYourShots;       ///< legend of the map's dots
extern const Words kOpponentShots;
extern const Words kYou;             ///< column heads of the figures
extern const Words kOpponent;
extern const Words kWonOnOwnServe;   ///< the figures
extern const Words kWonOnOtherServe;
extern const Words kStrokes;
extern const Words kLongestRally;
extern const Words kTopspins;

}  // namespace extras
