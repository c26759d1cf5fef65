/*
 * Copies this button's paddle id into the buy panel; the picture follows only when the panel's
 * ChangeBGSprite runs.
 */
#include "game/profile/ChgImageBuyPanelInt.h"

#include "game/profile/BuyPaddleBGSelection.h"

ChgImageBuyPanelInt::ChgImageBuyPanelInt() { TT_OP(ChgImageBuyPanelInt, ChangeInt); }

void ChgImageBuyPanelInt::ChangeInt() {
    if (BuyPaddleBGSelection* panel = _scriptBuyPaddleSelection.get()) panel->PaddleWhichOne = givenPaddleIDInt;
}
