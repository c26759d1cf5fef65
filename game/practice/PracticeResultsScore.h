#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Text;
}

/// The results panel's count-up of the targets hit: half a second after its text is on, one
/// more per physics step up to the clock's score; then the special strokes may count.
class PracticeResultsScore : public eng::Behaviour {
public:
    int ResultsScore = 0;
    int countingUpScore = 0;
    eng::Ref<eng::Text> thisResultsScoreText;
    bool SpecScoreStartCount = false;

    /// Real seconds each count step waits.
    static constexpr float kStepWait = 0.5f;

    void awake() override;
    void fixedUpdate() override;

private:
    eng::Routine startCountingUp();
};
