#pragma once
#include "engine/core/Behaviour.h"

/// The currency chosen in the buy panel: 1 cash, 2 cookies, 0 before any choice.
class clickedWhichBuyOption : public eng::Behaviour {
public:
    int buyOptionClicked = 0;

    clickedWhichBuyOption();
    void clickedCash() { buyOptionClicked = 1; }
    void clickedCookies() { buyOptionClicked = 2; }
};
