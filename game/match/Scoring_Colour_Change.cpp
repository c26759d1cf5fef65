/*
 * Sets the flash colour, waits, then sets the resting colour; a colour the image had before the
 * flash is not restored unless it was _Color_1.
 */
#include "game/match/Scoring_Colour_Change.h"

Scoring_Colour_Change::Scoring_Colour_Change() { TT_OP(Scoring_Colour_Change, scoring_Colour_Change); }

void Scoring_Colour_Change::scoring_Colour_Change() { startRoutine(_scoring_Colour_Change()); }

eng::Routine Scoring_Colour_Change::_scoring_Colour_Change() {
    if (eng::Image* image = _Image.get()) image->color = _Color_2;
    co_await eng::waitRealtime(kFlashSeconds);
    if (eng::Image* image = _Image.get()) image->color = _Color_1;
}
