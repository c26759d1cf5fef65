#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

/// What one calendar box pays (on the box background tagged "d"); a daily claim on that box's
/// day credits it.
class PassDailyPayOutInfo : public eng::Behaviour {
public:
    int32_t howMuchCash = 0;
    int32_t howManyCookies = 0;
    int32_t whichRacketID = 0;

    PassDailyPayOutInfo();
    /// Bound to the box's button; the amounts are read by the claim, so it does nothing.
    void passDailyPayOutInfo() {}

    /// The payout of calendar box `box` (0..14) of the loaded scene, or nullptr.
    static const PassDailyPayOutInfo* forBox(int box);
};
