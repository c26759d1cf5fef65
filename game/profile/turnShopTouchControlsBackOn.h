#pragma once
#include "engine/core/Behaviour.h"

class TouchControlsShop_II;

/// A button that switches the shelf's touch controls back on.
class turnShopTouchControlsBackOn : public eng::Behaviour {
public:
    eng::Ref<TouchControlsShop_II> touchControlsShop;

    turnShopTouchControlsBackOn();
    void TurnShopTouchControlsBackOn();
};
