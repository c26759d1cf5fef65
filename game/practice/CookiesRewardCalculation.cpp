/*
 * Converts the grade into cookies and finishes the results sequence once the cash is counted. The
 * buttons are switched off at start; when CashRewardCalculation sets cookiesStartCount, each
 * physics step starts a routine that waits and adds at most one. These routines overlap and share
 * the count, and those that find it complete go on to open the buttons. One-time flags keep the
 * doubling offer and the payment from repeating.
 */
#include "game/practice/CookiesRewardCalculation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/practice/CashRewardCalculation.h"
#include "game/practice/GradingPrac.h"
#include "game/practice/LessonNames.h"
#include "game/services/RewardCredit.h"

namespace {
eng::Button* buttonAt(eng::GameObject* go) { return go ? go->getComponent<eng::Button>() : nullptr; }

void setInteractable(eng::Button* button, bool on) {
    if (button) button->setInteractable(on);
}
}  // namespace

int CookiesRewardCalculation::rewardFor(std::string_view grade) {
    if (grade == "A") return 1;
    if (grade == "A+") return 2;
    if (grade == "S!") return 4;
    return 0;
}

void CookiesRewardCalculation::awake() {
    if (!thisCookiesStackText) thisCookiesStackText = getComponent<eng::Text>();
    if (!scriptCashRewardCalc)
        if (eng::GameObject* go = eng::GameObject::findWithTag(tags::kTextCash)) scriptCashRewardCalc = go->getComponent<CashRewardCalculation>();
}

// After every awake, so the whole panel is there; the buttons wait for the counted result.
void CookiesRewardCalculation::start() {
    if (!ButtonRetry) ButtonRetry = buttonAt(eng::GameObject::find(objects::kButtonRetry));
    if (!ButtonReturn) ButtonReturn = buttonAt(eng::GameObject::find(objects::kButtonReturn));
    if (!ButtonNext) ButtonNext = buttonAt(eng::GameObject::findWithTag(tags::kButtonNext));
    for (eng::Button* b : {ButtonRetry.get(), ButtonReturn.get(), ButtonNext.get()}) setInteractable(b, false);
}

// The grade is reached through the cash display's link to the grader, so both rewards are worked
// out from the same grade text.
std::string_view CookiesRewardCalculation::grade_() const {
    const CashRewardCalculation* cash = scriptCashRewardCalc.get();
    const GradingPrac* grader = cash ? cash->scriptGradingPrac.get() : nullptr;
    return grader && grader->GradeText ? std::string_view(grader->GradeText->text) : std::string_view();
}

void CookiesRewardCalculation::fixedUpdate() {
    eng::Text* text = thisCookiesStackText.get();
    const CashRewardCalculation* cash = scriptCashRewardCalc.get();
    if (text && text->isActiveAndEnabled() && cash && cash->cookiesStartCount) {
        cookiesRewardAmt = rewardFor(grade_());
        startRoutine(startCountingUp());
    }
    if (text && textOnce) text->text = std::to_string(countingUpCash);
}

eng::Routine CookiesRewardCalculation::startCountingUp() {
    co_await eng::waitRealtime(kStepWait);
    if (countingUpCash < cookiesRewardAmt) ++countingUpCash;
    // For a grade below "A" the reward is 0, so the count matches in the first routine and the
    // buttons still open.
    if (countingUpCash != cookiesRewardAmt) co_return;
    // Without the flag, later routines would switch the doubling buttons back on after something
    // else had turned them off.
    if (interactableOnce) {
        interactableOnce = false;
        setInteractable(buttonAt(eng::GameObject::findWithTag(tags::kButtonDoubleCash)), true);
        if (cookiesRewardAmt > 0) setInteractable(buttonAt(eng::GameObject::findWithTag(tags::kButtonDoubleCookies)), true);
    }
    co_await eng::waitRealtime(kButtonsWait);
    setInteractable(ButtonRetry.get(), true);
    setInteractable(ButtonReturn.get(), true);
    // Fetched after the wait because the view points into the grade text and must not be held
    // while that text could change.
    const std::string_view grade = grade_();
    if (grade != "E" && grade != "D") setInteractable(ButtonNext.get(), true);
    if (saveOnce) {
        saveOnce = false;
        rewardcredit::credit(0, cookiesRewardAmt);
        // What a headless run reports of the lesson's pay; the run is over once it is paid.
        const CashRewardCalculation* cash = scriptCashRewardCalc.get();
        // These are the undoubled rewards: DoubleCash and DoubleCookies pay extra but leave both
        // amount fields unchanged.
        eng::RunReport::set("lessonCash", cash ? cash->cashRewardAmt : 0);
        eng::RunReport::set("lessonCookies", cookiesRewardAmt);
        eng::RunReport::markDone("lesson paid");
    }
}
