/*
 * Picks the sprite from the running clock instead of a counter, so a slow frame skips pictures and
 * the animation keeps its speed.
 */
#include "game/services/play1xbetbanner.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/services/SponsorFrames.h"

void play1xbetbanner::update() {
    eng::Image* image = animatedImageObj.get();
    if (!image || animatedImages.empty()) return;
    image->sprite = animatedImages[sponsorframes::frameAt(eng::Time::timeAsDouble(), animatedImages.size())];
}
