#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 1 (stored preferences key "QL1").
class QLClaimed : public QuestClaim<1> {
public:
    QLClaimed() { TT_OP(QLClaimed, qlclaimed); }
    void qlclaimed() { claim(); }
};
