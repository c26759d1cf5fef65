/*
 * Rebuilds the sum from both displays in update and again in lateUpdate, keeping no running total
 * that could drift from the counts.
 */
#include "game/match/Total_Score_Check.h"

#include "engine/core/Log.h"
#include "game/match/Scoring.h"
#include "game/match/ScoringAI.h"

void Total_Score_Check::update() { recount(); }
void Total_Score_Check::lateUpdate() { recount(); }

void Total_Score_Check::recount() {
    eng::GameObject* left = LeftScore.get();
    eng::GameObject* right = RightScore.get();
    Scoring* mine = left ? left->getComponent<Scoring>() : nullptr;
    ScoringAI* theirs = right ? right->getComponent<ScoringAI>() : nullptr;
    // The flag limits the error to one per object, since the recount runs twice a frame.
    if ((!mine || !theirs) && !warned_) {
        warned_ = true;
        eng::Log::error("Total_Score_Check: ", mine ? "" : "LeftScore has no Scoring ", theirs ? "" : "RightScore has no ScoringAI ",
                        "- counting it as 0");
    }
    // Counts of 4 and 3 give 7; without the opponent's display the result is 4.
    _Total_Score = (mine ? mine->myscore : 0) + (theirs ? theirs->_AIscore : 0);
}
