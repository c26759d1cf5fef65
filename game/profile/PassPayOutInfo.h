#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

/// The amounts drawn for this fan letter, handed to the collect button and the texts.
class PassPayOutInfo : public eng::Behaviour {
public:
    int32_t howMuchCashInfo = 0;
    int32_t howManyCookiesInfo = 0;

    PassPayOutInfo();
    /// Copies the amounts into the `payOut` of the button tagged "BttnPayOutOk".
    void passPayOutInfo();
    /// Writes them into the texts tagged "WowCashAmt" and "WowCookiesAmt".
    void passPayOutInfo2();
};
