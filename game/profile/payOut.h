#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

/// The fan letter's collect button (tag "BttnPayOutOk"): credits the drawn amounts.
class payOut : public eng::Behaviour {
public:
    int32_t howMuchCash = 0;
    int32_t howManyCookies = 0;

    payOut();
    void PayOut();
};
