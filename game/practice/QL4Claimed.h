#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 4 (stored preferences key "QL4").
class QL4Claimed : public QuestClaim<4> {
public:
    QL4Claimed() { TT_OP(QL4Claimed, ql4claimed); }
    void ql4claimed() { claim(); }
};
