#pragma once
#include "game/practice/LessonTextUpdates.h"

/// The lesson menu panel's description of the chosen lesson.
class TextLessonDesUpdates : public LessonTextUpdates {
protected:
    const char* textOf(const LessonEntry& lesson) const override { return lesson.description; }
};
