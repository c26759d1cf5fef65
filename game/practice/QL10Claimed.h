#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 10 (stored preferences key "QL10").
class QL10Claimed : public QuestClaim<10> {
public:
    QL10Claimed() { TT_OP(QL10Claimed, ql10claimed); }
    void ql10claimed() { claim(); }
};
