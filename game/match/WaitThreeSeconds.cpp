/*
 * Starts one timed routine on creation that swaps the prompts; each object is checked separately,
 * so any may be unset.
 */
#include "game/match/WaitThreeSeconds.h"

void WaitThreeSeconds::awake() { startRoutine(waitThenSwap()); }

eng::Routine WaitThreeSeconds::waitThenSwap() {
    co_await eng::waitRealtime(kWaitSeconds);
    if (HoldAnyWhereToGo) HoldAnyWhereToGo->setActive(false);
    if (TouchToGoText) TouchToGoText->setActive(true);
    if (TouchAnywhere) TouchAnywhere->setActive(true);
}
