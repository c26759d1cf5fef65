#pragma once
/// The legends ladder: twelve opponents, six legends each first in an easy scene and then, as
/// the second half of the ladder, in a normal one.
#include <array>
#include <string_view>

namespace legends {

inline constexpr int kOpponents = 12;
inline constexpr int kLegends = 6;

struct Rung {
    int OppoNo;
    const char* name;    ///< shown in the menu and on the match's name banner
    const char* scene;
    int picture;         ///< index into the six legend pictures
    bool easy;
    const char* description;  ///< how the legend plays, for the menu and the entry card
};

/// The twelve rungs in ladder order (`OppoNo` 1..12).
const std::array<Rung, kOpponents>& ladder();
/// The rung of `OppoNo` 1..12, or nullptr.
const Rung* rung(int oppoNo);
/// The rung whose scene is `sceneName` (exact), or nullptr.
const Rung* rungOfScene(std::string_view sceneName);
/// Opponent 1 is always playable, the others up to `LegendsUnlocked`.
bool playable(int oppoNo, int legendsUnlocked);
/// `OppoNo` after paging: 13 becomes 1 and 0 becomes 12.
int wrapped(int oppoNo);
/// The scene the next-unbeaten-legend loader picks for `LegendsUnlocked`; above 12 it is the
/// normal scene of legend `randomLegend` (0..5, drawn by the caller); 0, 1 and below give opponent 1.
const char* nextUnbeatenScene(int legendsUnlocked, int randomLegend);

}  // namespace legends
