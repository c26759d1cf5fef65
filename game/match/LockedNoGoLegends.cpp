/*
 * Checks the chosen opponent against the profile each frame and sets button and lock picture from
 * the same answer, so the two agree. Without a chooser both stay as they are.
 */
#include "game/match/LockedNoGoLegends.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/match/LegendsLadder.h"
#include "game/match/OpponentChoice.h"

void LockedNoGoLegends::awake() {
    // A player given in the set-up takes precedence over the one found.
    if (!_playerScript) _playerScript = Player::find();
}

void LockedNoGoLegends::lateUpdate() {
    const OpponentChoice* choice = _OpponentChoiceScript.get();
    if (!choice) return;
    const Player* p = _playerScript.get();
    // A missing profile counts as 0 unlocked, which leaves opponent 1 open.
    const bool open = legends::playable(choice->OppoNo, p ? p->LegendsUnlocked : 0);
    if (eng::Button* b = getComponent<eng::Button>()) b->setInteractable(open);
    if (LegendsLockUnlock* lock = _LegendsLockUnlockScript.get()) open ? lock->Unlocked() : lock->Locked();
}
