#include "game/match/Scoring.h"

#include <string>

#include "engine/core/GameObject.h"

Scoring::Scoring() { TT_OP(Scoring, addToMyScore); }

void Scoring::awake() { setScore(0); }

void Scoring::addToMyScore() {
    setScore(myscore + 1);
    startRoutine(Chanting_Good());
}

void Scoring::setScore(int score) {
    myscore = score;
    showScore(*this, scoreText.get(), myscore);
}

void Scoring::showScore(eng::Component& self, eng::Text* text, int score) {
    if (!text) text = self.getComponent<eng::Text>();
    if (text) text->setText(std::to_string(score));
}

// A second point within 2 s starts a second routine; the first still clears the flag on time.
eng::Routine Scoring::Chanting_Good() {
    if (GameText_II_Chanting* chant = _GameText_II_Chanting.get()) chant->Good = true;
    co_await eng::waitRealtime(2.0f);
    if (GameText_II_Chanting* chant = _GameText_II_Chanting.get()) chant->Good = false;
}
