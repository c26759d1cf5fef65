/*
 * Gives the paddle's renderer the mesh for a paddle id, taken from the profile at start or from a
 * caller.
 */
#include "game/player/PaddleModelFromSaving.h"

#include "engine/core/GameObject.h"
#include "game/profile/Player.h"

void PaddleModelFromSaving::start() {
    if (const Player* profile = Player::find()) showPaddle(profile->Paddle);
}

void PaddleModelFromSaving::showPaddle(int id) {
    // Id 1 is index 0; the range tests must come first, since they keep the index valid.
    if (id < 1 || id > static_cast<int>(paddleMeshes.size()) || paddleMeshes[static_cast<size_t>(id - 1)].empty()) return;
    if (!model) model = gameObject().getComponent<eng::MeshRenderer>();
    if (eng::MeshRenderer* renderer = model.get()) {
        renderer->setMesh(paddleMeshes[static_cast<size_t>(id - 1)]);
        shown_ = id;
    }
}
