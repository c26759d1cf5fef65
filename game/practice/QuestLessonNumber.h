#pragma once
#include "engine/core/Behaviour.h"

/// Which lesson (1..9) a lesson quest is about.
class QuestLessonNumber : public eng::Behaviour {
public:
    int questLessonNumber = 1;
};
