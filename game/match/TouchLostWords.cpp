/*
 * Passes its panel and log name to the shared step each frame.
 */
#include "game/match/TouchLostWords.h"

void TouchLostWords::update() { step(panelLost.get(), "TouchLostWords"); }
