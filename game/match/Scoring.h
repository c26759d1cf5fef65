#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/match/GameText_II_Chanting.h"

/// The player's point count, on the object tagged "MyScoreText". The ball's rally-end rules send
/// it "addToMyScore"; the match manager resets it between games.
class Scoring : public eng::Behaviour {
public:
    /// The player's points in this game.
    int myscore = 0;
    /// Where the count is shown; the object's own text when not set up.
    eng::Ref<eng::Text> scoreText;
    /// The cheering labels; none in scenes without them.
    eng::Ref<GameText_II_Chanting> _GameText_II_Chanting;

    Scoring();
    /// Starts the count at 0 and shows it.
    void awake() override;

    /// One point for the player: count, show, cheer "Good" for 2 s of real time.
    void addToMyScore();
    /// Sets the count and shows it (the match manager's reset between games).
    void setScore(int score);

    /// Writes `score` in decimal into `text`, or into the object's own text when `text` is null.
    static void showScore(eng::Component& self, eng::Text* text, int score);

private:
    eng::Routine Chanting_Good();
};
