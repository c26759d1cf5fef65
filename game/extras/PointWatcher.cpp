/*
 * Passes the end of a point on to the statistics first and the replay second, with the winning
 * side told to the statistics alone; either reference may be empty and is then skipped.
 */
#include "game/extras/PointWatcher.h"

#include "game/core/Names.h"
#include "game/extras/InstantReplay.h"
#include "game/extras/MatchStatistics.h"

PointWatcher::PointWatcher() {
    op(messages::kAddToMyScore, &PointWatcher::addToMyScore);
    op(messages::kAddToAIScore, &PointWatcher::addToAIScore);
}

void PointWatcher::addToMyScore() { point(true); }
void PointWatcher::addToAIScore() { point(false); }

void PointWatcher::point(bool toPlayer) {
    if (MatchStatistics* s = statistics.get()) s->onPoint(toPlayer ? MatchStatistics::Side::Player : MatchStatistics::Side::Opponent);
    if (InstantReplay* r = replay.get()) r->onPoint();
}
