#include "game/match/TouchVictoryWords.h"

void TouchVictoryWords::update() { step(panelVictory.get(), "TouchVictoryWords"); }
