/*
 * Needs both an allowed BatMe_Trigger_III_P and a paddle off the front band.
 */
#include "game/player/BatMe_Sound_P.h"

#include "game/player/BatMe_Trigger_III_P.h"

int BatMe_Sound_P::plays() const { return allowed<BatMe_Trigger_III_P>() && notAtFront() ? 1 : 0; }
