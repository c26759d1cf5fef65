/*
 * Has the profile holder load its stored values during awake, or logs an error when there is no
 * holder.
 */
#include "game/profile/LoadOutSaving.h"

#include "engine/core/Log.h"
#include "game/profile/Player.h"

void LoadOutSaving::awake() {
    if (Player* player = Player::find()) player->LoadPlayer();
    else eng::Log::error("LoadOutSaving: no profile holder \"Saving\" in the scene");
}
