#include "game/profile/payOut.h"

#include "engine/core/Log.h"
#include "game/profile/CreditingRule.h"

payOut::payOut() { TT_OP(payOut, PayOut); }

void payOut::PayOut() {
    eng::Log::info("+ cash: ", howMuchCash, ",+ cookies: ", howManyCookies);
    CreditingRule::credit(howMuchCash, howManyCookies, CreditingRule::Display::AtOnce);
}
