/*
 * Logs the two amounts held in its fields, then credits them with immediate display.
 */
#include "game/profile/payOut.h"

#include "engine/core/Log.h"
#include "game/services/RewardCredit.h"

payOut::payOut() { TT_OP(payOut, PayOut); }

void payOut::PayOut() {
    eng::Log::info("+ cash: ", howMuchCash, ",+ cookies: ", howManyCookies);
    rewardcredit::credit(howMuchCash, howManyCookies, rewardcredit::Display::AtOnce);
}
