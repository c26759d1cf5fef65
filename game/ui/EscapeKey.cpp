/*
 * Turns a held back key into presses of an on-screen button.
 */
#include "game/ui/EscapeKey.h"

#include "game/ui/BackKey.h"

void EscapeKey::fixedUpdate() {
    const eng::Canvas* c = CanvasRacket.get();
    if (c && c->isActiveAndEnabled() && backkey::held()) backkey::press(ReturnButton.get());
}
