/*
 * Hands the speed over to the `freeze` beside it; without one, the only effect is a logged error.
 */
#include "game/player/LoadOutSpeedSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/freeze.h"

void LoadOutSpeedSettings::start() {
    if (freeze* f = getComponent<freeze>()) f->UnFreeze();
    else eng::Log::error("LoadOutSpeedSettings on \"", name(), "\": no freeze on the object; speed not applied");
}
