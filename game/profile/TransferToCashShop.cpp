/*
 * Presses the return button before the cash offers button, so the panel's closing is triggered
 * first; unset buttons are skipped.
 */
#include "game/profile/TransferToCashShop.h"

TransferToCashShop::TransferToCashShop() {
    TT_OP(TransferToCashShop, DelayAndTransferToCashSop);
    TT_OP(TransferToCashShop, transferToCashShop);
}

void TransferToCashShop::transferToCashShop() {
    if (eng::Button* back = ButtonReturn.get()) back->press();
    if (eng::Button* offers = ButtonCash.get()) offers->press();
}
