/*
 * Keeps the lesson number the menu is showing and refreshes its title and lock icon every frame.
 * The buttons only step the number; update brings it back into 1..9 before the lookup and the lock
 * test use it.
 */
#include "game/practice/LessonsChoice.h"

#include "engine/ui/Text.h"
#include "game/practice/LessonCatalogue.h"
#include "game/practice/LessonsLockUnlock.h"
#include "game/profile/Player.h"
#include "game/ui/StaticScript.h"

LessonsChoice::LessonsChoice() {
    TT_OP(LessonsChoice, rightButtonLesson);
    TT_OP(LessonsChoice, leftButtonLesson);
    TT_OP(LessonsChoice, setZero);
    TT_OP(LessonsChoice, Delay);
}

// With LessonsUnlocked at 4, lessons 1 to 4 are open; at 0, lessons 1 and 2 still are.
bool LessonsChoice::isOpen(int lesson, int lessonsUnlocked) { return lesson == 1 || lesson == 2 || lessonsUnlocked >= lesson; }

// Enabling the menu replaces the current number with the saved one.
void LessonsChoice::onEnable() { LessonNo = StaticScript::savedLessonsVariable; }

void LessonsChoice::rightButtonLesson() { ++LessonNo; }
void LessonsChoice::leftButtonLesson() { --LessonNo; }

void LessonsChoice::setZero() {
    LessonNo = 1;
    invoke("Delay", 0.3f);
}

void LessonsChoice::Delay() {
    if (_thisLessonText) _thisLessonText->text = LessonCatalogue::byNumber(1)->menuTitle;
}

void LessonsChoice::update() {
    // Steps past either end wrap here: right from 9 gives 10, then 1; left from 1 gives 0, then 9.
    if (LessonNo == 10) LessonNo = 1;
    if (LessonNo == 0) LessonNo = 9;
    const LessonEntry* lesson = LessonCatalogue::byNumber(LessonNo);
    if (lesson && _thisLessonText) _thisLessonText->text = lesson->menuTitle;
    if (!_playerScript) _playerScript = Player::find();
    LessonsLockUnlock* lock = _LessonsLockUnlockScript.get();
    // Without a profile or lock the icon keeps its last picture.
    if (!lock || !_playerScript) return;
    if (isOpen(LessonNo, _playerScript->LessonsUnlocked))
        lock->Unlocked();
    else
        lock->Locked();
}
