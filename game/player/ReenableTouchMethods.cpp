/*
 * Switches the touch controls back on through the shared `touchmethods::set` and logs the tip
 * text's resulting state, which is false when no text was found.
 */
#include "game/player/ReenableTouchMethods.h"

#include "engine/core/Log.h"
#include "game/player/TouchMethods.h"

ReenableTouchMethods::ReenableTouchMethods() { TT_OP(ReenableTouchMethods, reenableTouchMethods); }

void ReenableTouchMethods::reenableTouchMethods() {
    const bool shown = touchmethods::set(_InputControls4StadiumV.get(), BallLaunchEmpty.get(), true);
    eng::Log::info("ButtonTips text enabled: ", shown ? "true" : "false");
}
