/*
 * Pays a lesson reward a second time and marks the display as doubled. Both classes pass their
 * tag, flag and member pointers to one template, which finds the display, takes over its text and
 * credits the cash or the cookies.
 */
#include "game/practice/DoubleCash.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/Names.h"
#include "game/practice/CashRewardCalculation.h"
#include "game/practice/CookiesRewardCalculation.h"
#include "game/services/RewardCredit.h"

namespace {
/// Pays `reward` once more and writes the doubled amount over the display's count.
template <class Display> void doubleResult(const char* tag, bool& doubled, int Display::*reward, eng::Ref<eng::Text> Display::*text, bool cash) {
    eng::GameObject* go = eng::GameObject::findWithTag(tag);
    Display* display = go ? go->getComponent<Display>() : nullptr;
    // Returning before the flag is set leaves a later call free to pay once the display can be
    // found.
    if (!display) {
        eng::Log::error("No lesson result on \"", tag, "\" to double");
        return;
    }
    // One doubling per result, whatever the advertisement's callbacks do.
    if (doubled) {
        eng::Log::info("Lesson result on \"", tag, "\" already doubled; nothing more paid");
        return;
    }
    doubled = true;
    // Otherwise the display's fixedUpdate would write the plain count over the doubled text on its
    // next step.
    display->textOnce = false;
    const int amount = display->*reward;
    if (eng::Text* t = (display->*text).get()) t->text = std::to_string(2 * amount) + "(2x)";
    // The display's own routine pays the first share, so one more amount is credited here: a
    // reward of 175 shows "350(2x)" and adds 175.
    rewardcredit::credit(cash ? amount : 0, cash ? 0 : amount);
}
}  // namespace

DoubleCash::DoubleCash() { TT_OP(DoubleCash, doubleCash); }

void DoubleCash::doubleCash() {
    doubleResult(tags::kTextCash, doubled_, &CashRewardCalculation::cashRewardAmt, &CashRewardCalculation::thisCashStackText, true);
}

DoubleCookies::DoubleCookies() { TT_OP(DoubleCookies, doubleCookies); }

void DoubleCookies::doubleCookies() {
    doubleResult(tags::kTextCookies, doubled_, &CookiesRewardCalculation::cookiesRewardAmt, &CookiesRewardCalculation::thisCookiesStackText,
                 false);
}
