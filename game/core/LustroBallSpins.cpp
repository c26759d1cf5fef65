/*
 * Gives a spin opposite in sign to x: -0.3 yields +2, 0.3 yields -2.
 */
#include "game/core/LustroBallSpins.h"

float LustroBallSpins::sideSpin(float ballX) { return ballX < 0.0f ? kSideSpin : -kSideSpin; }
