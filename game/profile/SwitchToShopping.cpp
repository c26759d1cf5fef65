/*
 * Returns the shop to the shelf view by running the shared switch steps with the second camera
 * taking over.
 */
#include "game/profile/SwitchToShopping.h"

SwitchToShopping::SwitchToShopping() { TT_OP(SwitchToShopping, switchToShopping); }

void SwitchToShopping::switchToShopping() {
    if (eng::GameObject* panel = _DescriptionPanel.get()) panel->setActive(true);
    handOverCamera(_secCam.get(), _mainCam.get());
    setTryOut(false);
    setShelfItems(true);
}
