/*
 * Flips the shared slow-motion switch; any value other than 1 becomes 1.
 */
#include "game/core/slowMoMod.h"

slowMoMod::slowMoMod() { TT_OP(slowMoMod, toggleSlowMotion); }

void slowMoMod::toggleSlowMotion() { slowMotion = slowMotion == 1 ? 0 : 1; }
