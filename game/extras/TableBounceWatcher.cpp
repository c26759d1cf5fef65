/*
 * Forwards the first contact point of a collision and drops collisions that have no other object
 * or no contact points.
 */
#include "game/extras/TableBounceWatcher.h"

#include "engine/physics/Collision.h"
#include "game/extras/MatchStatistics.h"

void TableBounceWatcher::onCollisionEnter(const eng::Collision& collision) {
    MatchStatistics* stats = statistics.get();
    if (!stats || !collision.gameObject || collision.contacts.empty()) return;
    stats->onTableContact(*collision.gameObject, collision.contacts.front().point);
}
