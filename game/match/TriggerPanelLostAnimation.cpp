/*
 * Registers one op that hands the loss trigger's name to the inherited raise.
 */
#include "game/match/TriggerPanelLostAnimation.h"

TriggerPanelLostAnimation::TriggerPanelLostAnimation() { TT_OP(TriggerPanelLostAnimation, triggerPanelLostAnimation); }

void TriggerPanelLostAnimation::triggerPanelLostAnimation() { raise("TriggerPanelLostAnimation"); }
