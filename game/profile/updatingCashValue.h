#pragma once
#include "game/profile/BalanceCounter.h"

struct CashCounterTraits {
    static int32_t balance(const Player& p) { return p.Money; }
    static constexpr int32_t kThreshold = 20000, kSmallStep = 100, kLargeStep = 1000;
};

/// The cash balance on the text tagged "TextCash": steps of 100, or 1000 for a rise above 20000.
class updatingCashValue : public BalanceCounter<CashCounterTraits> {
public:
    /// The text written; the object's own when not set up.
    eng::Ref<eng::Text> cashStackText;

protected:
    eng::Ref<eng::Text>& text_() override { return cashStackText; }
};
