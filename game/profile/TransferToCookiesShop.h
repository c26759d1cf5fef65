#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

/// Behind a greyed cookies buy button: after 0.4 s closes the buy panel (its return button) and
/// opens the cookie offers (`ButtonCookies`).
class TransferToCookiesShop : public eng::Behaviour {
public:
    eng::Ref<eng::Button> ButtonReturn;
    eng::Ref<eng::Button> ButtonCookies;

    TransferToCookiesShop();
    void DelayAndTransferToCookiesSop() { invoke("transferToCookiesShop", 0.4f); }
    void transferToCookiesShop();
};
