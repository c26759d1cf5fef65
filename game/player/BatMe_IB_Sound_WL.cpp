/*
 * Gives one play while the object's own BatMe_Trigger_III_WL is allowed, otherwise none.
 */
#include "game/player/BatMe_IB_Sound_WL.h"

#include "game/player/BatMe_Trigger_III_WL.h"

int BatMe_IB_Sound_WL::plays() const { return allowed<BatMe_Trigger_III_WL>() ? 1 : 0; }
