/*
 * Sets reward choice 1 on the ads manager; without one it does nothing.
 */
#include "game/profile/ClickedCashButton.h"

#include "game/services/AdsManager.h"

ClickedCashButton::ClickedCashButton() { TT_OP(ClickedCashButton, clickedCashButton); }

void ClickedCashButton::clickedCashButton() {
    if (AdsManager* ads = AdsManager::find()) ads->CashOrCookies = 1;
}
