#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 2 (stored preferences key "QL2").
class QL2Claimed : public QuestClaim<2> {
public:
    QL2Claimed() { TT_OP(QL2Claimed, ql2claimed); }
    void ql2claimed() { claim(); }
};
