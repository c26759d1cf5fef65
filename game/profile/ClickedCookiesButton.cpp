/*
 * Sets reward choice 2 on the ads manager, and silently does nothing without one.
 */
#include "game/profile/ClickedCookiesButton.h"

#include "game/services/AdsManager.h"

ClickedCookiesButton::ClickedCookiesButton() { TT_OP(ClickedCookiesButton, clickedCookiesButton); }

void ClickedCookiesButton::clickedCookiesButton() {
    if (AdsManager* ads = AdsManager::find()) ads->CashOrCookies = 2;
}
