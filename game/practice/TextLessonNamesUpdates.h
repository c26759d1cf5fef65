#pragma once
#include "game/practice/LessonTextUpdates.h"

/// The lesson menu panel's title of the chosen lesson.
class TextLessonNamesUpdates : public LessonTextUpdates {
protected:
    const char* textOf(const LessonEntry& lesson) const override { return lesson.panelTitle; }
};
