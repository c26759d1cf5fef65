#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

/// Adds the two point counts into the total the match manager reads every frame, on the object
/// tagged "Total_Score_Checker".
class Total_Score_Check : public eng::Behaviour {
public:
    /// The player's score display (with `Scoring`) and the opponent's (with `ScoringAI`), set-up.
    eng::Ref<eng::GameObject> LeftScore;
    eng::Ref<eng::GameObject> RightScore;
    /// `myscore` + `_AIscore`; a missing display counts 0.
    int _Total_Score = 0;

    void update() override;
    /// Again after the routines of the frame, so a reset between games (a routine) shows as 0 in
    /// the same frame whatever the update order.
    void lateUpdate() override;

private:
    void recount();
    bool warned_ = false;
};
