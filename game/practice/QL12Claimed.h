#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 12 (stored preferences key "QL12").
class QL12Claimed : public QuestClaim<12> {
public:
    QL12Claimed() { TT_OP(QL12Claimed, ql12claimed); }
    void ql12claimed() { claim(); }
};
