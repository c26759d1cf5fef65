#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 8 (stored preferences key "QL8").
class QL8Claimed : public QuestClaim<8> {
public:
    QL8Claimed() { TT_OP(QL8Claimed, ql8claimed); }
    void ql8claimed() { claim(); }
};
