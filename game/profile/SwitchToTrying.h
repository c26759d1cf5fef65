#pragma once
#include "game/profile/ShopViewSwitch.h"

class CameraLerpSHop;
class PaddleModelFromSaving;
class TouchControlsShop_II;

/// From the shelf into the try-out: the main camera takes the shelf camera's pose and glides to
/// the table, the launcher feeds balls and the player's paddle is the one taken off the shelf.
class SwitchToTrying : public ShopViewSwitch {
public:
    eng::Ref<CameraLerpSHop> _CameraLerpShop;
    /// The shelf whose selected item is tried out, and the try-out paddle that shows it.
    eng::Ref<TouchControlsShop_II> shelf;
    eng::Ref<PaddleModelFromSaving> tryOutPaddle;

    SwitchToTrying();
    void switchToTrying();
};
