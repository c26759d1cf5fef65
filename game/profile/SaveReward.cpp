#include "game/profile/SaveReward.h"

#include "game/services/RewardCredit.h"

// After every awake, so the profile has loaded before the credit.
void SaveReward::start() {
    rewardcredit::credit(200, 0);
    rewardcredit::credit(0, 5);
}
