/*
 * Covers the screen with an object for a fixed time, then switches itself off so that enabling it
 * again repeats the cycle.
 */
#include "game/ui/CallUpBlackIn.h"

CallUpBlackIn::CallUpBlackIn() { TT_OP(CallUpBlackIn, hideBlackIn); }

void CallUpBlackIn::onEnable() {
    if (eng::GameObject* b = BlackIn.get()) b->setActive(true);
    invoke("hideBlackIn", kShowSeconds);
}

void CallUpBlackIn::hideBlackIn() {
    if (eng::GameObject* b = BlackIn.get()) b->setActive(false);
    setEnabled(false);
}
