/*
 * Sets the profile's rated flag through its change call; without a profile it logs an error and
 * changes nothing.
 */
#include "game/services/saveRatedVariable.h"

#include "engine/core/Log.h"
#include "game/profile/Player.h"

saveRatedVariable::saveRatedVariable() { TT_OP(saveRatedVariable, saveAsRated); }

void saveRatedVariable::saveAsRated() {
    Player* p = Player::find();
    if (!p) {
        eng::Log::error("saveRatedVariable: no profile; the rating is not remembered");
        return;
    }
    p->change([](Player& pl) { pl.rated = 1; });
}
