#include "game/profile/SaveReward.h"

#include "game/profile/CreditingRule.h"

// After every awake, so the profile has loaded before the credit.
void SaveReward::start() {
    CreditingRule::credit(200, 0);
    CreditingRule::credit(0, 5);
}
