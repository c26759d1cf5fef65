/*
 * Counts the shown score up by starting a delayed routine each physics step while the text is
 * visible, each adding at most one point.
 */
#include "game/practice/PracticeResultsScore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/practice/Scene2.h"

void PracticeResultsScore::awake() {
    if (!thisResultsScoreText) thisResultsScoreText = getComponent<eng::Text>();
}

void PracticeResultsScore::fixedUpdate() {
    eng::Text* text = thisResultsScoreText.get();
    if (text && text->isActiveAndEnabled()) {
        if (Scene2* clock = Scene2::find()) ResultsScore = clock->score;
        startRoutine(startCountingUp());
    }
    if (text) text->text = std::to_string(countingUpScore);
}

eng::Routine PracticeResultsScore::startCountingUp() {
    co_await eng::waitRealtime(kStepWait);
    // Many routines wait at the same time; this check keeps the late ones from passing
    // ResultsScore.
    if (countingUpScore < ResultsScore) ++countingUpScore;
    if (countingUpScore == ResultsScore) SpecScoreStartCount = true;
}
