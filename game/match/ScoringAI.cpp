/*
 * Keeps the opponent's count and shows it through Scoring's static text helper, so both displays
 * write their numbers the same way; each point also starts a timed routine that holds Lost.
 */
#include "game/match/ScoringAI.h"

#include "game/match/Scoring.h"

ScoringAI::ScoringAI() { TT_OP(ScoringAI, addToAIScore); }

void ScoringAI::awake() { setScore(0); }

void ScoringAI::addToAIScore() {
    setScore(_AIscore + 1);
    startRoutine(Chanting_KeepTrying());
}

void ScoringAI::setScore(int score) {
    _AIscore = score;
    Scoring::showScore(*this, _AIscoreText.get(), _AIscore);
}

eng::Routine ScoringAI::Chanting_KeepTrying() {
    // Without cheering labels the routine still runs its wait and changes nothing.
    if (GameText_II_Chanting* chant = _GameText_II_Chanting.get()) chant->Lost = true;
    co_await eng::waitRealtime(2.0f);
    if (GameText_II_Chanting* chant = _GameText_II_Chanting.get()) chant->Lost = false;
}
