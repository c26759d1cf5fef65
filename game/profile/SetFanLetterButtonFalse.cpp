/*
 * Withdraws the fan letter's offer when `collected` reads 1. `Reset` offers it again, clears the
 * flag on the same object and reactivates the reward and its claim button.
 */
#include "game/profile/SetFanLetterButtonFalse.h"

#include "game/profile/CollectedOrNotSave.h"

SetFanLetterButtonFalse::SetFanLetterButtonFalse() {
    TT_OP(SetFanLetterButtonFalse, setFanLetterButtonFalseIfCollected);
    TT_OP(SetFanLetterButtonFalse, Reset);
}

void SetFanLetterButtonFalse::setFanLetterButtonFalseIfCollected() {
    // Other values leave the offer as it stands.
    if (collected() == 1) setOffered(false);
}

void SetFanLetterButtonFalse::Reset() {
    if (CollectedOrNotSave* c = gameObject().getComponent<CollectedOrNotSave>()) c->collected = 0;
    setOffered(true);
    if (eng::GameObject* reward = FanLetterReward.get()) reward->setActive(true);
    if (eng::GameObject* claim = RewardClaimButton.get()) claim->setActive(true);
}
