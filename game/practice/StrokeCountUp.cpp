/*
 * Counts a displayed number up to the stroke detector's score. While the text is on and the first
 * count has raised SpecScoreStartCount, each fixed step starts a routine that adds at most one
 * after its wait. ZoomDownAnimation polls the resulting GradeHammerDown.
 */
#include "game/practice/StrokeCountUp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/player/PlayerBehaviourDetector.h"
#include "game/practice/PracticeResultsScore.h"

void PracticeSpecScore::awake() {
    if (!thisSpecScoreText) thisSpecScoreText = getComponent<eng::Text>();
}

void PracticeSpecScore::fixedUpdate() {
    eng::Text* text = thisSpecScoreText.get();
    if (text && text->isActiveAndEnabled()) {
        if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kPlayerBehaviourDetector))
            if (auto* detector = go->getComponent<PlayerBehaviourDetector>()) SpecScore = detector->specScore;
        if (PracticeResultsScore* first = scriptPracticeResultScoore.get(); first && first->SpecScoreStartCount)
            startRoutine(startCountingUp());
    }
    if (text) text->text = std::to_string(countingUpScore);
}

eng::Routine PracticeSpecScore::startCountingUp() {
    co_await eng::waitRealtime(PracticeResultsScore::kStepWait);
    // The limit is checked after the wait, so late routines cannot overshoot. A score of 0 matches
    // at once and raises the flag without any counting.
    if (countingUpScore < SpecScore) ++countingUpScore;
    if (countingUpScore == SpecScore) GradeHammerDown = true;
}
