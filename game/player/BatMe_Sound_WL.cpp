/*
 * Adds two independent conditions, giving 0, 1 or 2; at the front only the lob trigger can count.
 */
#include "game/player/BatMe_Sound_WL.h"

#include "game/player/BatMe_Trigger_III_WL.h"
#include "game/player/BatMe_Trigger_IV.h"

int BatMe_Sound_WL::plays() const { return (allowed<BatMe_Trigger_III_WL>() && notAtFront() ? 1 : 0) + (allowed<BatMe_Trigger_IV>() ? 1 : 0); }
