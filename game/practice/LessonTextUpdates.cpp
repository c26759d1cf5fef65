/*
 * Looks up the chooser's lesson each frame and lets the subclass's textOf pick the string to show.
 */
#include "game/practice/LessonTextUpdates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/practice/LessonsChoice.h"

void LessonTextUpdates::update() {
    if (!_LessonsChoiceScript) return;
    const LessonEntry* lesson = LessonCatalogue::byNumber(_LessonsChoiceScript->LessonNo);
    if (!lesson) return;
    if (auto* t = getComponent<eng::Text>()) t->text = textOf(*lesson);
    // Recorded even when the object has no text component.
    _textFH_Int = lesson->number;
}
