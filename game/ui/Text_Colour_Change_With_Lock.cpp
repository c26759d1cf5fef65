/*
 * Gates the cyan highlight on the player's progress and pops up a timed message for locked
 * choices. Both menu classes take the chosen number from their choice script and the unlocked
 * count from a player reference that is looked up when empty and then kept. The message timer runs
 * as a routine on the owning behaviour, and its id in `hiding_` lets a new tap or a closing menu
 * stop it.
 */
#include "game/ui/Text_Colour_Change_With_Lock.h"

#include "game/match/LegendsLadder.h"
#include "game/match/OpponentChoice.h"
#include "game/practice/LessonsChoice.h"
#include "game/profile/Player.h"

void LockedMsgPopUp::popUp(eng::Behaviour& owner) {
    eng::GameObject* msg = LockedMsg.get();
    if (!msg) return;
    msg->setActive(true);
    // Stopping the old timer gives the message a full second from the latest tap: taps at 0 s and
    // 0.6 s hide it at 1.6 s, not at 1.0 s.
    if (hiding_) owner.stopRoutine(hiding_);
    hiding_ = owner.startRoutine(hideLater());
}

eng::Routine LockedMsgPopUp::hideLater() {
    co_await eng::waitSeconds(kShowSeconds);
    hide();
}

void LockedMsgPopUp::hideNow(eng::Behaviour& owner) {
    if (hiding_) owner.stopRoutine(hiding_);
    hide();
}

void LockedMsgPopUp::hide() {
    // Forgets the id first, so a later `popUp` or `hideNow` does not try to stop a routine that
    // has ended.
    hiding_ = {};
    if (eng::GameObject* msg = LockedMsg.get()) msg->setActive(false);
}

namespace {
int lessonsUnlocked(eng::Ref<Player>& p) {
    // While no player is found the count is 0, and the search is repeated on the next call.
    if (!p) p = Player::find();
    return p ? p->LessonsUnlocked : 0;
}
int legendsUnlocked(eng::Ref<Player>& p) {
    if (!p) p = Player::find();
    return p ? p->LegendsUnlocked : 0;
}
}  // namespace

Text_Colour_Change_With_Lock::Text_Colour_Change_With_Lock() {
    TT_OP(Text_Colour_Change_With_Lock, turnCyan);
    TT_OP(Text_Colour_Change_With_Lock, PopUpLockedMsg);
}

void Text_Colour_Change_With_Lock::turnCyan() {
    const LessonsChoice* choice = _LessonsChoiceScript.get();
    // The qualified call reaches the base class's version; without the qualifier this method would
    // call itself.
    if (choice && lessonsUnlocked(_playerScript) >= choice->LessonNo) Text_Colour_Change::turnCyan();
}

void Text_Colour_Change_With_Lock::PopUpLockedMsg() {
    const LessonsChoice* choice = _LessonsChoiceScript.get();
    if (choice && !LessonsChoice::isOpen(choice->LessonNo, lessonsUnlocked(_playerScript))) popUp(*this);
}

Text_Colour_Change_With_Lock_2::Text_Colour_Change_With_Lock_2() {
    TT_OP(Text_Colour_Change_With_Lock_2, turnCyan);
    TT_OP(Text_Colour_Change_With_Lock_2, PopUpLockedMsg);
}

void Text_Colour_Change_With_Lock_2::turnCyan() {
    const OpponentChoice* choice = _OpponentChoiceScript.get();
    if (choice && legends::playable(choice->OppoNo, legendsUnlocked(_playerScript))) Text_Colour_Change::turnCyan();
}

void Text_Colour_Change_With_Lock_2::PopUpLockedMsg() {
    const OpponentChoice* choice = _OpponentChoiceScript.get();
    if (choice && !legends::playable(choice->OppoNo, legendsUnlocked(_playerScript))) popUp(*this);
}
