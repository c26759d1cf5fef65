#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 7 (stored preferences key "QL7").
class QL7Claimed : public QuestClaim<7> {
public:
    QL7Claimed() { TT_OP(QL7Claimed, ql7claimed); }
    void ql7claimed() { claim(); }
};
