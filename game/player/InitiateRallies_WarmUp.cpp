/*
 * Puts the hit triggers of `BatMe` into the warm-up rally mode, a separate mode from `kRallies`.
 */
#include "game/player/InitiateRallies_WarmUp.h"

#include "game/player/TriggerModeSwitch.h"

InitiateRallies_WarmUp::InitiateRallies_WarmUp() { TT_OP(InitiateRallies_WarmUp, initiateRallies_WarmUp); }

void InitiateRallies_WarmUp::initiateRallies_WarmUp() { triggermode::apply(BatMe.get(), triggermode::kRalliesWarmUp); }
