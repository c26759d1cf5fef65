#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Text;
}
class PracticeResultsScore;

/// The results panel's count-up of the special strokes, once the targets are counted; when
/// it reaches the stroke detector's score the grade letter comes down.
class PracticeSpecScore : public eng::Behaviour {
public:
    int SpecScore = 0;
    int countingUpScore = 0;
    eng::Ref<eng::Text> thisSpecScoreText;
    bool GradeHammerDown = false;
    eng::Ref<PracticeResultsScore> scriptPracticeResultScoore;

    void awake() override;
    void fixedUpdate() override;

private:
    eng::Routine startCountingUp();
};
