/*
 * Reads a shared saved value and, for 1 to 3, makes the manual rating call one second later; 0 or
 * 4 schedules nothing.
 */
#include "game/services/TurnManualSeekRatingOn.h"

#include "game/ui/StaticScript.h"

TurnManualSeekRatingOn::TurnManualSeekRatingOn() {
    TT_OP(TurnManualSeekRatingOn, turnAskToRateUsOn);
    TT_OP(TurnManualSeekRatingOn, callManual);
}

void TurnManualSeekRatingOn::turnAskToRateUsOn() {
    const int from = StaticScript::savedVariable;
    if (from >= 1 && from <= 3) invoke("callManual", 1.0f);
}

void TurnManualSeekRatingOn::callManual() {
    if (AskToRateUs* ask = _askToRateUsScript.get()) ask->manualCallForRating();
}
