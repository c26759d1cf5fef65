#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 3 (stored preferences key "QL3").
class QL3Claimed : public QuestClaim<3> {
public:
    QL3Claimed() { TT_OP(QL3Claimed, ql3claimed); }
    void ql3claimed() { claim(); }
};
