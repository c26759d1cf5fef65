#pragma once
#include "game/practice/LessonTextUpdates.h"

/// The lesson menu panel's number label ("Lesson n") of the chosen lesson.
class TextLessonNoUpdates : public LessonTextUpdates {
protected:
    const char* textOf(const LessonEntry& lesson) const override { return lesson.numberLabel; }
};
