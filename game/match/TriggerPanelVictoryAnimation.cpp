/*
 * Makes the victory trigger callable as an op and passes its name to the inherited raise.
 */
#include "game/match/TriggerPanelVictoryAnimation.h"

TriggerPanelVictoryAnimation::TriggerPanelVictoryAnimation() { TT_OP(TriggerPanelVictoryAnimation, triggerPanelVictoryAnimation); }

void TriggerPanelVictoryAnimation::triggerPanelVictoryAnimation() { raise("TriggerPanelVictoryAnimation"); }
