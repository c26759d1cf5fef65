/*
 * The stamp keeps moving while a finger stays down, so it marks the end of a touch, not its start.
 */
#include "game/player/lastTouchTimeRegister.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

void lastTouchTimeRegister::update() {
    if (eng::Input::getTouchCount() > 0) lastTouchTime = eng::Time::time();
}
