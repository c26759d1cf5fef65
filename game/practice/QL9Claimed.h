#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 9 (stored preferences key "QL9").
class QL9Claimed : public QuestClaim<9> {
public:
    QL9Claimed() { TT_OP(QL9Claimed, ql9claimed); }
    void ql9claimed() { claim(); }
};
