/*
 * Runs a routine that activates an object, waits `kShowSeconds` and deactivates it.
 */
#include "game/ui/TextEnabledForOneSec.h"

TextEnabledForOneSec::TextEnabledForOneSec() { TT_OP(TextEnabledForOneSec, runOnAndOffRoutine); }

void TextEnabledForOneSec::runOnAndOffRoutine() { startRoutine(onAndOff()); }

eng::Routine TextEnabledForOneSec::onAndOff() {
    if (eng::GameObject* t = theTextToBeOffAfterOneSec.get()) t->setActive(true);
    co_await eng::waitSeconds(kShowSeconds);
    // The reference is resolved again because the object may have gone during the wait.
    if (eng::GameObject* t = theTextToBeOffAfterOneSec.get()) t->setActive(false);
}
