/*
 * Sizes a bar from a QuestScore's ratio, after that score's own update.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class RectTransform;
}

/// A stroke quest's progress bar: 360 wide when complete.
class ProgressBarLength : public eng::Behaviour {
public:
    eng::Ref<eng::RectTransform> rectTransform;
    // The object carrying the QuestScore; while it is unset the bar keeps its width.
    eng::Ref<eng::GameObject> textQuestCounts;

    static constexpr float kFullWidth = 360.0f;

    void awake() override;
    void lateUpdate() override;
};
