#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 5 (stored preferences key "QL5").
class QL5Claimed : public QuestClaim<5> {
public:
    QL5Claimed() { TT_OP(QL5Claimed, ql5claimed); }
    void ql5claimed() { claim(); }
};
