/*
 * Runs a chain of timers: blackOutDelay waits 0.1 s, blackOut starts the fade, and turnOff
 * deactivates the object 0.51 s later, about 0.61 s in all.
 */
#include "game/ui/BlackOut.h"

#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/ui/SceneLoading.h"

BlackOut::BlackOut() {
    TT_OP(BlackOut, blackOutDelay);
    TT_OP(BlackOut, blackOut);
    TT_OP(BlackOut, turnOff);
}

void BlackOut::awake() {
    if (!_animator.get()) _animator = getComponent<eng::Animator>();
}

void BlackOut::blackOutDelay() { invoke("blackOut", kDelay); }

void BlackOut::blackOut() {
    sceneflow::fade(_animator.get(), animparams::kFadeToBlack);
    invoke("turnOff", kOffAfter);
}

void BlackOut::turnOff() { gameObject().setActive(false); }
