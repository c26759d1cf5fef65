/*
 * Puts the hit triggers of `BatMe` into the warm-up lobbing mode, a separate mode from `kLobbing`.
 */
#include "game/player/InitiateLobbing_WarmUp.h"

#include "game/player/TriggerModeSwitch.h"

InitiateLobbing_WarmUp::InitiateLobbing_WarmUp() { TT_OP(InitiateLobbing_WarmUp, initiateLobbing_WarmUp); }

void InitiateLobbing_WarmUp::initiateLobbing_WarmUp() { triggermode::apply(BatMe.get(), triggermode::kLobbingWarmUp); }
