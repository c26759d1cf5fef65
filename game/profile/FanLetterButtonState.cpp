/*
 * Switches the letter's button together with its attention mark, and reads the collected state
 * from a component on the same object.
 */
#include "game/profile/FanLetterButtonState.h"

#include "game/profile/CollectedOrNotSave.h"

// Each reference is tested separately, so one left unset does not stop the other from being
// switched.
void FanLetterButtonState::setOffered(bool offered) {
    if (eng::Button* b = FanLetterButton.get()) b->setInteractable(offered);
    if (eng::Image* mark = ExclaimationMark.get()) mark->setEnabled(offered);
}

int FanLetterButtonState::collected() const {
    const CollectedOrNotSave* c = gameObject().getComponent<CollectedOrNotSave>();
    return c ? c->collected : -1;
}
