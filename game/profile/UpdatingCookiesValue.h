#pragma once
#include "game/profile/BalanceCounter.h"

struct CookiesCounterTraits {
    static int32_t balance(const Player& p) { return p.Cookies; }
    static constexpr int32_t kThreshold = 200, kSmallStep = 1, kLargeStep = 10;
};

/// The cookies balance on the text tagged "TextCookies": steps of 1, or 10 for a rise above 200.
class UpdatingCookiesValue : public BalanceCounter<CookiesCounterTraits> {
public:
    /// The text written; the object's own when not set up.
    eng::Ref<eng::Text> cookiesStackText;

protected:
    eng::Ref<eng::Text>& text_() override { return cookiesStackText; }
};
