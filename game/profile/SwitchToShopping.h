#pragma once
#include "game/profile/ShopViewSwitch.h"

/// From the try-out back to the shelf: the shop's second camera, the description panel and the
/// shelf's panels; the launcher and the paddle control off.
class SwitchToShopping : public ShopViewSwitch {
public:
    SwitchToShopping();
    void switchToShopping();
};
