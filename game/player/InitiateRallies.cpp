/*
 * Puts the hit triggers of `BatMe` into rally mode through `triggermode::apply`.
 */
#include "game/player/InitiateRallies.h"

#include "game/player/TriggerModeSwitch.h"

InitiateRallies::InitiateRallies() { TT_OP(InitiateRallies, initiateRallies); }

void InitiateRallies::initiateRallies() { triggermode::apply(BatMe.get(), triggermode::kRallies); }
