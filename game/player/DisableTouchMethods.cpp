/*
 * Hands both set-up references to the shared touchmethods::set, with false meaning off.
 */
#include "game/player/DisableTouchMethods.h"

#include "game/player/TouchMethods.h"

DisableTouchMethods::DisableTouchMethods() { TT_OP(DisableTouchMethods, disableTouchMethods); }

void DisableTouchMethods::disableTouchMethods() {
    touchmethods::set(_InputControls4StadiumV.get(), BallLaunchEmpty.get(), false);
}
