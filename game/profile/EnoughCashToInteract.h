#pragma once
#include "game/profile/EnoughToInteract.h"
#include "game/profile/ShopCatalogue.h"

struct EnoughCashTraits {
    static int32_t balance(const Player& p) { return p.Money; }
    static int32_t price(int id) { return shopcatalogue::cashPrice(id); }
};

/// The buy panel's cash button, decided on every physics step.
class EnoughCashToInteract : public EnoughToInteract<EnoughCashTraits> {
public:
    void fixedUpdate() override { refresh(); }
};
