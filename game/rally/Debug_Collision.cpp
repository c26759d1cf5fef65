/*
 * Writes a fixed label once on creation; an unset text is skipped.
 */
#include "game/rally/Debug_Collision.h"

void Debug_Collision::awake() {
    if (auto* t = debugText.get()) t->setText("Debugging...");
}
