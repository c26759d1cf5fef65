/*
 * Enables the hint text at start for a returning player, or later through checkRayCast.
 */
#include "game/player/EnableRayCast.h"

#include "engine/core/Log.h"
#include "game/profile/Player.h"

EnableRayCast::EnableRayCast() { TT_OP(EnableRayCast, checkRayCast); }

void EnableRayCast::start() {
    const Player* profile = Player::find();
    if (!profile) {
        eng::Log::error("EnableRayCast: no profile, the hint stays as set up");
        return;
    }
    // At 0 or below, the text and its delay keep their set-up values until checkRayCast is called.
    if (profile->firstTime > 0) {
        DelayClickableTime = 0;
        checkRayCast();
    }
}

void EnableRayCast::checkRayCast() {
    if (eng::Text* text = _text.get()) text->setEnabled(true);
    else eng::Log::error("EnableRayCast: no _text to enable");
}
