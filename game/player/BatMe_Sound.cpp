/*
 * Without a location reference the paddle counts as not at the front.
 */
#include "game/player/BatMe_Sound.h"

#include "game/player/BatMe_Trigger_III.h"

int BatMe_Sound::plays() const { return allowed<BatMe_Trigger_III>() && notAtFront() ? 1 : 0; }
