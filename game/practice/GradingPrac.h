#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Canvas;
class Text;
}  // namespace eng
class Player;
class Level;

/// The grade letter's grader on the results panel: while the results canvas is on, every
/// physics step grades targets + special strokes under the lesson's thresholds and, for a
/// passing grade, tries the unlock rule.
class GradingPrac : public eng::Behaviour {
public:
    int ResultsScore = 0;
    int SpecScore = 0;
    /// The letter's text (its own object's, taken on creation when not set up).
    eng::Ref<eng::Text> GradeText;
    eng::Ref<eng::Canvas> canvasResults;
    std::string scene;
    eng::Ref<Player> _playerScript;
    eng::Ref<Level> _levelScript;
    /// The unlock has not happened in this scene load.
    bool Once = true;

    GradingPrac();
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    /// Opens the next lesson when this one is the newest (lessons 1 and 2 by their own rules).
    void UnlockNextLession();
};
