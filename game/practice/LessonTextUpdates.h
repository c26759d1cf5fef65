#pragma once
/// Shared body of the lesson menu's panel texts (`TextLessonNamesUpdates`,
/// `TextLessonNoUpdates`, `TextLessonDesUpdates`): each frame the text on its own object
/// shows its catalogue entry of the chooser's lesson; a number outside 1..9 leaves it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/practice/LessonCatalogue.h"

class LessonsChoice;

class LessonTextUpdates : public eng::Behaviour {
public:
    eng::Ref<LessonsChoice> _LessonsChoiceScript;
    /// The lesson number last shown.
    int _textFH_Int = 0;

    void update() override;

protected:
    virtual const char* textOf(const LessonEntry& lesson) const = 0;
};
