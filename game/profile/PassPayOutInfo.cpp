/*
 * Hands one reward's amounts on to objects found by tag: `passPayOutInfo` to the collect button's
 * `payOut`, `passPayOutInfo2` to the two amount texts. The two work independently, and neither
 * credits the profile.
 */
#include "game/profile/PassPayOutInfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/profile/EconomyNames.h"
#include "game/profile/payOut.h"

PassPayOutInfo::PassPayOutInfo() {
    TT_OP(PassPayOutInfo, passPayOutInfo);
    TT_OP(PassPayOutInfo, passPayOutInfo2);
}

void PassPayOutInfo::passPayOutInfo() {
    eng::GameObject* button = eng::GameObject::findWithTag(tags::kBttnPayOutOk);
    payOut* pay = button ? button->getComponent<payOut>() : nullptr;
    if (!pay) {
        eng::Log::error("PassPayOutInfo: no collect button (tag \"", tags::kBttnPayOutOk, "\") with a payOut");
        return;
    }
    // Assigned, not added, so the last reward passed on replaces any earlier one.
    pay->howMuchCash = howMuchCashInfo;
    pay->howManyCookies = howManyCookiesInfo;
}

void PassPayOutInfo::passPayOutInfo2() {
    // A missing object or text is skipped without a log, and the other amount is still written.
    const auto write = [](const char* tag, int32_t amount) {
        eng::GameObject* go = eng::GameObject::findWithTag(tag);
        if (eng::Text* t = go ? go->getComponent<eng::Text>() : nullptr) t->setText(std::to_string(amount));
    };
    write(tags::kWowCashAmt, howMuchCashInfo);
    write(tags::kWowCookiesAmt, howManyCookiesInfo);
}
