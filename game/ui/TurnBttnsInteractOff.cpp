/*
 * Switches off a few buttons and the camera pan through two separate operations, so a caller that
 * wants both must run both.
 */
#include "game/ui/TurnBttnsInteractOff.h"

TurnBttnsInteractOff::TurnBttnsInteractOff() {
    TT_OP(TurnBttnsInteractOff, turnBttnsInteractOff);
    TT_OP(TurnBttnsInteractOff, turnPointUpAndDownScriptsOff);
}

void TurnBttnsInteractOff::turnBttnsInteractOff() {
    // Shorter lists are fine, and buttons from the fifth on are left alone.
    for (size_t i = 0; i < buttons.size() && i < 4; ++i)
        if (eng::Button* b = buttons[i].get()) b->setInteractable(false);
}

void TurnBttnsInteractOff::turnPointUpAndDownScriptsOff() {
    if (eng::Behaviour* b = _panCamLeftNRight.get()) b->setEnabled(false);
}
