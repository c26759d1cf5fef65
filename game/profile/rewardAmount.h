/*
 * Offers one handler without parameters per amount, each passing its literal to the shared
 * `write_`. A new amount needs a handler here and a matching `TT_OP` line in the constructor.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

/// Writes a fixed amount into its own text (display only, no credit).
class rewardAmount : public eng::Behaviour {
public:
    rewardAmount();
    void Twenty() { write_("20"); }
    void TwentyFive() { write_("25"); }
    void Fifty() { write_("50"); }
    void Hundred() { write_("100"); }
    void FiveHundred() { write_("500"); }
    void OneK() { write_("1000"); }
    void OnePointFiveK() { write_("1500"); }
    void ThreeK() { write_("3000"); }
    void ThreePointFiveK() { write_("3500"); }
    void FiveK() { write_("5000"); }
    void TenK() { write_("10000"); }

private:
    void write_(const char* amount);
};
