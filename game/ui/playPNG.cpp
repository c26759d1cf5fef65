/*
 * Picks the picture from the clock instead of a counter, so no position is stored.
 */
#include "game/ui/playPNG.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void playPNG::fixedUpdate() {
    auto* img = getComponent<eng::Image>();
    if (!img || sprites.empty()) return;
    const auto n = static_cast<long>(sprites.size());
    // With 5 sprites at 2.0 s, floor(16) % 5 shows sprite 1.
    const long frame = static_cast<long>(std::floor(kPicturesPerSecond * eng::Time::time())) % n;
    img->sprite = sprites[static_cast<size_t>(frame)];
}
