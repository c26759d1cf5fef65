/*
 * Turns the lesson's grade into cash, counts it up on the display and credits it once. Every
 * physics step with the grade in place starts another short routine; these overlap and share
 * countingUpCash, so their waits do not add up. The finished count sets cookiesStartCount, which
 * CookiesRewardCalculation waits for.
 */
#include "game/practice/CashRewardCalculation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/practice/GradingPrac.h"
#include "game/practice/ZoomDownAnimation.h"
#include "game/services/RewardCredit.h"

int CashRewardCalculation::rewardFor(std::string_view grade) {
    static constexpr struct {
        std::string_view grade;
        int cash;
    } kTable[] = {{"E", 25}, {"D", 50}, {"C", 75}, {"B", 100}, {"A", 125}, {"A+", 150}, {"S!", 175}};
    for (const auto& row : kTable)
        if (row.grade == grade) return row.cash;
    return 0;
}

void CashRewardCalculation::awake() {
    if (!thisCashStackText) thisCashStackText = getComponent<eng::Text>();
}

void CashRewardCalculation::fixedUpdate() {
    eng::Text* text = thisCashStackText.get();
    ZoomDownAnimation* zoom = scriptZoomDownAnim.get();
    GradingPrac* grader = scriptGradingPrac.get();
    if (text && text->isActiveAndEnabled() && zoom && zoom->zoomedDown && grader && grader->GradeText) {
        cashRewardAmt = rewardFor(grader->GradeText->text);
        startRoutine(startCountingUp());
    }
    if (text && textOnce) text->text = std::to_string(countingUpCash);
}

eng::Routine CashRewardCalculation::startCountingUp() {
    co_await eng::waitRealtime(kStepWait);
    // The test keeps surplus routines from passing the reward: for "C" the 75th step reaches 75
    // and goes on to the credit.
    if (countingUpCash < cashRewardAmt) ++countingUpCash;
    if (countingUpCash != cashRewardAmt) co_return;
    cookiesStartCount = true;
    // Later routines also find the count complete, so without this flag each of them would pay
    // again.
    if (saveOnce) {
        saveOnce = false;
        rewardcredit::credit(cashRewardAmt, 0);
    }
}
