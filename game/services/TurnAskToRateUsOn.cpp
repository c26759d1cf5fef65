/*
 * On Android, arms a one-second timer that enables the rating component; on other platforms that
 * component stays as it was set up.
 */
#include "game/services/TurnAskToRateUsOn.h"

#include "engine/core/Platform.h"

TurnAskToRateUsOn::TurnAskToRateUsOn() {
    TT_OP(TurnAskToRateUsOn, turnAskToRateUsOn);
    TT_OP(TurnAskToRateUsOn, enableAsk);
}

void TurnAskToRateUsOn::turnAskToRateUsOn() {
    if (eng::Platform::platformName() == "Android") invoke("enableAsk", 1.0f);
}

void TurnAskToRateUsOn::enableAsk() {
    if (AskToRateUs* ask = _askToRateUsScript.get()) ask->setEnabled(true);
}
