#pragma once
#include <cstdint>

/// The crediting rule of every income: find the profile (tag "Saving"), add the amounts to
/// `Money` and `Cookies`, save it in the same step. False when there is no profile or the save
/// failed (the live profile then still holds the credit).
class CreditingRule {
public:
    static bool credit(int32_t cash, int32_t cookies);
};
