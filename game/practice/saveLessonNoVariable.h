#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class LessonsChoice;

/// Remembers the shown lesson across scenes (`StaticScript::savedLessonsVariable`) on its button.
class saveLessonNoVariable : public eng::Behaviour {
public:
    eng::Ref<LessonsChoice> LessonsChoiceScript;
    int LessonNo = 1;

    saveLessonNoVariable();
    void update() override;
    void savingLessonNoVariable();
};
