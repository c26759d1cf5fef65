/*
 * Mirrors the chooser's lesson number each frame; saving stores that mirrored copy, so without a
 * chooser the last number held is stored.
 */
#include "game/practice/saveLessonNoVariable.h"

#include "game/practice/LessonsChoice.h"
#include "game/ui/StaticScript.h"

saveLessonNoVariable::saveLessonNoVariable() { TT_OP(saveLessonNoVariable, savingLessonNoVariable); }

void saveLessonNoVariable::update() {
    if (LessonsChoiceScript) LessonNo = LessonsChoiceScript->LessonNo;
}

void saveLessonNoVariable::savingLessonNoVariable() { StaticScript::savedLessonsVariable = LessonNo; }
