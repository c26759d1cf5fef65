/*
 * Switches the lock picture by setting the image's override sprite, leaving its ordinary sprite
 * alone; without an image nothing happens.
 */
#include "game/match/LegendsLockUnlock.h"

LegendsLockUnlock::LegendsLockUnlock() {
    TT_OP(LegendsLockUnlock, Locked);
    TT_OP(LegendsLockUnlock, Unlocked);
}

void LegendsLockUnlock::Locked() {
    if (eng::Image* img = Locking.get()) img->overrideSprite = lockUnlock[0];
}

void LegendsLockUnlock::Unlocked() {
    if (eng::Image* img = Locking.get()) img->overrideSprite = lockUnlock[1];
}
