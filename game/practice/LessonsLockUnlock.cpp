/*
 * Switches the lock icon between its two pictures, or does nothing without an image.
 */
#include "game/practice/LessonsLockUnlock.h"

#include "engine/ui/Image.h"

void LessonsLockUnlock::Unlocked() {
    if (Locking) Locking->overrideSprite = lockUnlock[1];
}

void LessonsLockUnlock::Locked() {
    if (Locking) Locking->overrideSprite = lockUnlock[0];
}
