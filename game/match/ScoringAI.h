#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/match/GameText_II_Chanting.h"

/// The opponent's point count, on the object tagged "AIScoreText". The ball's rally-end rules send
/// it "addToAIScore"; the match manager resets it between games.
class ScoringAI : public eng::Behaviour {
public:
    /// The opponent's points in this game.
    int _AIscore = 0;
    /// Where the count is shown; the object's own text when not set up.
    eng::Ref<eng::Text> _AIscoreText;
    /// The cheering labels; none in scenes without them.
    eng::Ref<GameText_II_Chanting> _GameText_II_Chanting;

    ScoringAI();
    /// Starts the count at 0 and shows it.
    void awake() override;

    /// One point for the opponent: count, show, raise "Lost" for 2 s of real time.
    void addToAIScore();
    /// Sets the count and shows it (the match manager's reset between games).
    void setScore(int score);

private:
    eng::Routine Chanting_KeepTrying();
};
