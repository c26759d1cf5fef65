/*
 * Registers one handler per fixed amount and writes the chosen text.
 */
#include "game/profile/rewardAmount.h"

#include "engine/core/GameObject.h"

rewardAmount::rewardAmount() {
    TT_OP(rewardAmount, Twenty);
    TT_OP(rewardAmount, TwentyFive);
    TT_OP(rewardAmount, Fifty);
    TT_OP(rewardAmount, Hundred);
    TT_OP(rewardAmount, FiveHundred);
    TT_OP(rewardAmount, OneK);
    TT_OP(rewardAmount, OnePointFiveK);
    TT_OP(rewardAmount, ThreeK);
    TT_OP(rewardAmount, ThreePointFiveK);
    TT_OP(rewardAmount, FiveK);
    TT_OP(rewardAmount, TenK);
}

// The text component is looked up at each call on this object; without one, nothing is written.
void rewardAmount::write_(const char* amount) {
    if (eng::Text* t = gameObject().getComponent<eng::Text>()) t->setText(amount);
}
