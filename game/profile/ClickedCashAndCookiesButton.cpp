/*
 * Writes reward amounts and a reward choice onto the scene's ads manager. PassCashCookiesValue
 * copies only the amounts and the other two operations set only the choice, so a full offer needs
 * one call of each kind. Without an ads manager, each operation logs an error with its own name
 * and changes nothing.
 */
#include "game/profile/ClickedCashAndCookiesButton.h"

#include "engine/core/Log.h"
#include "game/services/AdsManager.h"

namespace {
AdsManager* adsManager(const char* op) {
    AdsManager* ads = AdsManager::find();
    if (!ads) eng::Log::error("ClickedCashAndCookiesButton.", op, ": no ads manager in this scene");
    return ads;
}
}  // namespace

ClickedCashAndCookiesButton::ClickedCashAndCookiesButton() {
    TT_OP(ClickedCashAndCookiesButton, PassCashCookiesValue);
    TT_OP(ClickedCashAndCookiesButton, clickedCashAndCookiesButton);
    TT_OP(ClickedCashAndCookiesButton, clickedCashAnCookiesButton2);
}

void ClickedCashAndCookiesButton::PassCashCookiesValue() {
    if (AdsManager* ads = adsManager("PassCashCookiesValue")) {
        ads->howMuchCash = howMuchCashInput;
        ads->howManyCookies = howManyCookiesInput;
    }
}

void ClickedCashAndCookiesButton::clickedCashAndCookiesButton() {
    if (AdsManager* ads = adsManager("clickedCashAndCookiesButton")) ads->CashOrCookies = 3;
}

void ClickedCashAndCookiesButton::clickedCashAnCookiesButton2() {
    if (AdsManager* ads = adsManager("clickedCashAnCookiesButton2")) ads->CashOrCookies = 4;
}
