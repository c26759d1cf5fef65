#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

/// The result line of the result panel: when enabled, reads the stored game scores and writes
/// "Score: a - b , c - d , e - f" (after a two-game match the third pair is 0 - 0).
class EndScore : public eng::Behaviour {
public:
    /// Where the line goes; the object's own text when not set up.
    eng::Ref<eng::Text> endScoreText;
    /// Games of the last match (2 or 3) and the stored game scores, as last read.
    int matchPointsTotal = 0;
    int matchOneMyScore = 0;
    int matchOneAIScore = 0;
    int matchTwoMyScore = 0;
    int matchTwoAIScore = 0;
    int matchThreeMyScore = 0;
    int matchThreeAIScore = 0;

    void onEnable() override;

    /// The line for the values above.
    std::string line() const;
};
