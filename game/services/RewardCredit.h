#pragma once
/// Paying rewards by the economy's crediting rule: find the profile, add, save in the same step.
#include <cstdint>

namespace rewardcredit {

/// How the home menu's balance counters ("TextCash", "TextCookies") show a credit.
enum class Display {
    AtOnce,  ///< the new balance at once
    Count,   ///< counting from the old balance to the new one
};

/// Adds `cash` and `cookies` to the profile of the loaded scene and saves it, then shows the
/// balances. Balances never wrap: a sum beyond the 32-bit range stays at its largest value.
/// False (logged) when the scene has no profile or the save failed.
bool credit(int cash, int cookies, Display display = Display::AtOnce);

/// `balance + amount`, held inside the 32-bit range.
int32_t add(int32_t balance, int32_t amount);

/// Doubles the lesson result shown on the practice results panel: `cash` asks the cash
/// result, else the cookies result. False (logged) when no result display answers.
bool doubleLessonResult(bool cash);

}  // namespace rewardcredit
