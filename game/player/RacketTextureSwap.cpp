/*
 * Turns the profile's paddle number into a slot of the texture list and puts that texture on this
 * object's mesh, once at start. A missing profile, list entry or mesh renderer is logged and
 * leaves the material untouched, while a paddle without a slot returns silently.
 */
#include "game/player/RacketTextureSwap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/profile/Player.h"

int RacketTextureSwap::textureIndexFor(int paddle) {
    switch (paddle) {
        case 3: return 2;
        case 4: return 1;
        case 5: return 8;
        case 6: return 12;
        default: return -1;
    }
}

void RacketTextureSwap::start() {
    const Player* profile = Player::find();
    if (!profile) {
        eng::Log::error("RacketTextureSwap: no profile, the texture stays as set up");
        return;
    }
    const int index = textureIndexFor(profile->Paddle);
    if (index < 0) return;
    // The list is filled by the set-up and may be short: paddle 6 needs at least 13 entries,
    // paddle 4 only 2.
    if (static_cast<size_t>(index) >= batTextures.size()) {
        eng::Log::error("RacketTextureSwap: no batTextures entry ", index, " for paddle ", profile->Paddle);
        return;
    }
    auto* mesh = getComponent<eng::MeshRenderer>();
    if (!mesh) {
        eng::Log::error("RacketTextureSwap: no mesh renderer on \"", name(), "\"");
        return;
    }
    mesh->material().setMainTexture(batTextures[static_cast<size_t>(index)]);
}
