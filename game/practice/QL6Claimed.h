#pragma once
#include "game/practice/QuestClaim.h"

/// Claim button 6 (stored preferences key "QL6").
class QL6Claimed : public QuestClaim<6> {
public:
    QL6Claimed() { TT_OP(QL6Claimed, ql6claimed); }
    void ql6claimed() { claim(); }
};
