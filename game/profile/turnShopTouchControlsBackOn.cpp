/*
 * Enables the referenced shelf controls again when its handler is called; without a reference the
 * call does nothing.
 */
#include "game/profile/turnShopTouchControlsBackOn.h"

#include "game/profile/TouchControlsShop_II.h"

turnShopTouchControlsBackOn::turnShopTouchControlsBackOn() { TT_OP(turnShopTouchControlsBackOn, TurnShopTouchControlsBackOn); }

void turnShopTouchControlsBackOn::TurnShopTouchControlsBackOn() {
    if (TouchControlsShop_II* shelf = touchControlsShop.get()) shelf->setEnabled(true);
}
