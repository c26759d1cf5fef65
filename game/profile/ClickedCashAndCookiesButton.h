#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

/// The fan letter's rewarded-advertisement route: hands the drawn amounts and the reward
/// choice (3 fan letter, 4 home-menu gift) to the ads manager before the video plays.
class ClickedCashAndCookiesButton : public eng::Behaviour {
public:
    int32_t howMuchCashInput = 0;
    int32_t howManyCookiesInput = 0;

    ClickedCashAndCookiesButton();
    void PassCashCookiesValue();
    void clickedCashAndCookiesButton();
    void clickedCashAnCookiesButton2();
};
