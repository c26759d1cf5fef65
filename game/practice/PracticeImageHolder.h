#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
struct Sprite;
}
class LessonsChoice;

/// The lesson menu panel's picture of the chosen lesson, from its seven pictures.
class PracticeImageHolder : public eng::Behaviour {
public:
    eng::Ref<LessonsChoice> _LessonsChoiceScript;
    std::array<const eng::Sprite*, 7> PracLessonSprites{};
    int _textFH_Int = 0;

    void update() override;
};
