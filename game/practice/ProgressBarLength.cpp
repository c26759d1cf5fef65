/*
 * After the frame's updates, sets the bar's width from the ratio held by QuestScore and keeps its
 * height; a ratio of 0.25 gives 90.
 */
#include "game/practice/ProgressBarLength.h"

#include "engine/ui/RectTransform.h"
#include "game/practice/QuestScore.h"

void ProgressBarLength::awake() {
    if (!rectTransform) rectTransform = getComponent<eng::RectTransform>();
}

void ProgressBarLength::lateUpdate() {
    if (!QuestScore::onShownCanvas(*this) || !rectTransform || !textQuestCounts) return;
    const auto* quest = textQuestCounts->getComponent<QuestScore>();
    if (!quest) return;
    const eng::Vec2 size = rectTransform->sizeDelta();
    rectTransform->setSizeDelta({quest->ratio * kFullWidth, size.y});
}
