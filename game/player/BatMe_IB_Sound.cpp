/*
 * Gives one play while the object's own BatMe_Trigger_III is allowed, wherever the paddle stands.
 */
#include "game/player/BatMe_IB_Sound.h"

#include "game/player/BatMe_Trigger_III.h"

int BatMe_IB_Sound::plays() const { return allowed<BatMe_Trigger_III>() ? 1 : 0; }
