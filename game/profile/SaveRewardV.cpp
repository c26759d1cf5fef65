#include "game/profile/SaveRewardV.h"

#include "game/profile/CreditingRule.h"

void SaveRewardV::start() {
    CreditingRule::credit(500, 0);
    CreditingRule::credit(0, 10);
}
