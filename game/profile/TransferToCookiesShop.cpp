/*
 * Presses the return button before the cookie offers button, so the panel's closing is triggered
 * first; unset buttons are skipped.
 */
#include "game/profile/TransferToCookiesShop.h"

TransferToCookiesShop::TransferToCookiesShop() {
    TT_OP(TransferToCookiesShop, DelayAndTransferToCookiesSop);
    TT_OP(TransferToCookiesShop, transferToCookiesShop);
}

void TransferToCookiesShop::transferToCookiesShop() {
    if (eng::Button* back = ButtonReturn.get()) back->press();
    if (eng::Button* offers = ButtonCookies.get()) offers->press();
}
