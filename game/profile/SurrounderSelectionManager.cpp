/*
 * Lights the equipped paddle's ring once at start, if a player is found.
 */
#include "game/profile/SurrounderSelectionManager.h"

#include "game/profile/Player.h"

// Paddle ids start at 1, rings at 0: paddle 3 lights ring 2.
void SurrounderSelectionManager::start() {
    if (const Player* p = Player::find()) light(Surrounders, p->Paddle - 1);
}

void SurrounderSelectionManager::light(const std::array<eng::Ref<eng::GameObject>, 6>& rings, int index) {
    for (size_t i = 0; i < rings.size(); ++i)
        if (eng::GameObject* ring = rings[i].get()) ring->setActive(static_cast<int>(i) == index);
}
