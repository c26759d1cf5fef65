/*
 * Each update looks the chosen lesson up in the catalogue and shows its picture; with no chooser
 * or no entry, the previous picture stays.
 */
#include "game/practice/PracticeImageHolder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/practice/LessonCatalogue.h"
#include "game/practice/LessonsChoice.h"

void PracticeImageHolder::update() {
    if (!_LessonsChoiceScript) return;
    const LessonEntry* lesson = LessonCatalogue::byNumber(_LessonsChoiceScript->LessonNo);
    if (!lesson) return;
    if (auto* img = getComponent<eng::Image>()) img->sprite = PracLessonSprites[static_cast<size_t>(lesson->picture)];
    _textFH_Int = lesson->number;
}
