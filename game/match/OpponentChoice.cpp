/*
 * Keeps a one-based opponent number that the button methods only step; update() then wraps it and
 * refreshes the name and the lock picture each frame.
 */
#include "game/match/OpponentChoice.h"

#include "game/match/LegendsLadder.h"
#include "game/ui/StaticScript.h"

OpponentChoice::OpponentChoice() {
    TT_OP(OpponentChoice, rightButtonLesson);
    TT_OP(OpponentChoice, leftButtonLesson);
    TT_OP(OpponentChoice, setZero);
    TT_OP(OpponentChoice, Delay);
}

void OpponentChoice::onEnable() {
    if (!_playerScript) _playerScript = Player::find();
    OppoNo = StaticScript::savedLegendsVariable;
}

bool OpponentChoice::playable() const {
    // Without a profile the unlocked count is taken as 0.
    const Player* p = _playerScript.get();
    return legends::playable(OppoNo, p ? p->LegendsUnlocked : 0);
}

void OpponentChoice::update() {
    // A remembered value from outside the ladder wraps like a page past either end.
    OppoNo = legends::wrapped(OppoNo);
    if (eng::Text* t = _thisOppoText.get()) t->setText(legends::rung(OppoNo)->name);
    if (LegendsLockUnlock* lock = _LegendsLockUnlockScript.get()) playable() ? lock->Unlocked() : lock->Locked();
}

// At the twelfth opponent this leaves 13 in OppoNo until the next update() wraps it, so code
// reading it in between must allow for that.
void OpponentChoice::rightButtonLesson() { ++OppoNo; }
void OpponentChoice::leftButtonLesson() { --OppoNo; }

void OpponentChoice::setZero() {
    OppoNo = 1;
    invoke("Delay", 0.3f);
}

void OpponentChoice::Delay() {
    if (eng::Text* t = _thisOppoText.get()) t->setText(legends::rung(1)->name);
}
