/*
 * Puts the hit triggers of `BatMe` into smash mode through `triggermode::apply`.
 */
#include "game/player/InitiateSmash.h"

#include "game/player/TriggerModeSwitch.h"

InitiateSmash::InitiateSmash() { TT_OP(InitiateSmash, initiateSmash); }

void InitiateSmash::initiateSmash() { triggermode::apply(BatMe.get(), triggermode::kSmash); }
