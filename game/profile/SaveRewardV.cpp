/*
 * Credits the cash and the cookies in two separate calls at start.
 */
#include "game/profile/SaveRewardV.h"

#include "game/services/RewardCredit.h"

void SaveRewardV::start() {
    rewardcredit::credit(500, 0);
    rewardcredit::credit(0, 10);
}
