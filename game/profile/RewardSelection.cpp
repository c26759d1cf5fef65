/*
 * Switches a reward's picture between sprites[0] for cash and sprites[1] for cookies, and does
 * nothing without an image.
 */
#include "game/profile/RewardSelection.h"

RewardSelection::RewardSelection() {
    TT_OP(RewardSelection, chooseCashSprite);
    TT_OP(RewardSelection, chooseCookieSprite);
}

void RewardSelection::chooseCashSprite() {
    if (rewardImage) rewardImage->sprite = sprites[0];
}

void RewardSelection::chooseCookieSprite() {
    if (rewardImage) rewardImage->sprite = sprites[1];
}
