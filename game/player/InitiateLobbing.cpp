/*
 * Puts the hit triggers of `BatMe` into lobbing mode through the shared `triggermode::apply`.
 */
#include "game/player/InitiateLobbing.h"

#include "game/player/TriggerModeSwitch.h"

InitiateLobbing::InitiateLobbing() { TT_OP(InitiateLobbing, initiateLobbing); }

void InitiateLobbing::initiateLobbing() { triggermode::apply(BatMe.get(), triggermode::kLobbing); }
