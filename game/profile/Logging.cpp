/*
 * Raises the profile's launch count through `Player::change`, guarded by a flag that all instances
 * share.
 */
#include "game/profile/Logging.h"

#include "engine/core/Log.h"
#include "game/profile/Player.h"
#include "game/ui/StaticScript.h"

Logging::Logging() { TT_OP(Logging, increaseLogCount); }

void Logging::increaseLogCount() {
    if (StaticScript::savedVariable != 0 || counted_) return;
    Player* player = Player::find();
    if (!player) {
        eng::Log::error("Logging: no profile holder \"Saving\" in the scene");
        return;
    }
    // Set only once a profile was found, so a call that failed for want of one can be repeated.
    counted_ = true;
    player->change([](Player& p) { ++p.firstTime; });
}
