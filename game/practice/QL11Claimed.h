#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 11 (stored preferences key "QL11").
class QL11Claimed : public QuestClaim<11> {
public:
    QL11Claimed() { TT_OP(QL11Claimed, ql11claimed); }
    void ql11claimed() { claim(); }
};
