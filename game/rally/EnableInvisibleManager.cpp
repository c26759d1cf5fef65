/*
 * Splits the switch in two: the first method schedules the second by name, so the string and the
 * method name must match.
 */
#include "game/rally/EnableInvisibleManager.h"

EnableInvisibleManager::EnableInvisibleManager() {
    TT_OP(EnableInvisibleManager, enableInvisibleManager);
    TT_OP(EnableInvisibleManager, Delay);
}

void EnableInvisibleManager::enableInvisibleManager() { invoke("Delay", kDelaySeconds); }

void EnableInvisibleManager::Delay() {
    if (auto* manager = BatInvisibleScript.get()) manager->setEnabled(true);
}
