/*
 * Switches the buttons and the camera pan on without recording their earlier state, so a button
 * that was already off before comes back on too.
 */
#include "game/ui/TurnBttnsInteractableOn.h"

TurnBttnsInteractableOn::TurnBttnsInteractableOn() {
    TT_OP(TurnBttnsInteractableOn, turnBttnsInteractableOn);
    TT_OP(TurnBttnsInteractableOn, turnPointUpAndDownScriptsOn);
}

void TurnBttnsInteractableOn::turnBttnsInteractableOn() {
    // Keep this limit equal to the one in `TurnBttnsInteractOff`.
    for (size_t i = 0; i < buttons.size() && i < 4; ++i)
        if (eng::Button* b = buttons[i].get()) b->setInteractable(true);
}

void TurnBttnsInteractableOn::turnPointUpAndDownScriptsOn() {
    if (eng::Behaviour* b = _panCamLeftNRight.get()) b->setEnabled(true);
}
