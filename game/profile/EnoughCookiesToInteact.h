/*
 * Supplies the cookies balance and price that the shared buy button template compares.
 */
#pragma once
#include "game/profile/EnoughToInteract.h"
#include "game/profile/ShopCatalogue.h"

// With a price of 10, a balance of 10 enables the button and 9 greys it.
struct EnoughCookiesTraits {
    static int32_t balance(const Player& p) { return p.Cookies; }
    static int32_t price(int id) { return shopcatalogue::cookiesPrice(id); }
};

/// The buy panel's cookies button, decided every frame.
class EnoughCookiesToInteact : public EnoughToInteract<EnoughCookiesTraits> {
public:
    void update() override { refresh(); }
};
