/*
 * Maps paddle ids 2 to 6 onto sprite slots 0 to 4; other ids leave the picture alone.
 */
#include "game/profile/BuyPaddleBGSelection.h"

BuyPaddleBGSelection::BuyPaddleBGSelection() { TT_OP(BuyPaddleBGSelection, ChangeBGSprite); }

void BuyPaddleBGSelection::ChangeBGSprite() {
    const int index = PaddleWhichOne - 2;
    if (index < 0 || index >= static_cast<int>(sprite.size()) || !BGImage) return;
    BGImage->sprite = sprite[static_cast<size_t>(index)];
}
