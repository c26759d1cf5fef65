#pragma once
#include <cstdint>

/// The one rule every income goes through: find the profile ("Saving"), add the amounts to
/// `Money` and `Cookies`, save the whole profile in the same step, then show the new balances
/// on the home menu's counters ("TextCash", "TextCookies") where the scene has them.
///
/// Balances have no upper limit but never wrap: a sum beyond the 32-bit range stays at its
/// largest value.
class CreditingRule {
public:
    enum class Display {
        Count,   ///< the counters count from the old balance to the new one
        AtOnce,  ///< the counters show the new balance at once
    };

    /// Credits `cash` and `cookies` (either may be 0). False (logged) when the scene has no
    /// profile or the save failed; the amounts then are not in the save file.
    static bool credit(int32_t cash, int32_t cookies, Display display = Display::Count);

    /// `balance + amount`, held inside the 32-bit range.
    static int32_t add(int32_t balance, int32_t amount);
};
