#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

/// Behind a greyed cash buy button: after 0.4 s closes the buy panel (its return button) and
/// opens the cash offers (`ButtonCash`).
class TransferToCashShop : public eng::Behaviour {
public:
    eng::Ref<eng::Button> ButtonReturn;
    eng::Ref<eng::Button> ButtonCash;

    TransferToCashShop();
    void DelayAndTransferToCashSop() { invoke("transferToCashShop", 0.4f); }
    void transferToCashShop();
};
