#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class CashRewardCalculation;

/// The lesson's cookies reward on the results panel ("TextCookies"): counts up after the cash,
/// then offers the doubling buttons, and two seconds later opens Retry, Return and (for a
/// passing grade) Next and pays the cookies. The results buttons stay off until then.
class CookiesRewardCalculation : public eng::Behaviour {
public:
    int cookiesRewardAmt = 0;
    int countingUpCash = 0;
    eng::Ref<eng::Text> thisCookiesStackText;
    eng::Ref<CashRewardCalculation> scriptCashRewardCalc;
    bool saveOnce = true;
    bool textOnce = true;
    bool interactableOnce = true;
    eng::Ref<eng::Button> ButtonRetry, ButtonReturn, ButtonNext;

    static constexpr float kStepWait = 0.5f;
    /// Real seconds between the doubling offer and the results buttons.
    static constexpr float kButtonsWait = 2.0f;
    /// The cookies a grade earns ("A" 1, "A+" 2, "S!" 4, lower grades 0).
    static int rewardFor(std::string_view grade);

    void awake() override;
    void start() override;
    void fixedUpdate() override;

private:
    eng::Routine startCountingUp();
    std::string_view grade_() const;
};
