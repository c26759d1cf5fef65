/*
 * Steps through preloaded sprites, one per update, and copies the rally's hit count to decide
 * visibility. Playing and visibility are independent, so the loop also advances while the image is
 * hidden.
 */
#include "game/match/ShowfireLegends.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/practice/HitCountDisplay.h"

namespace {

// Pads the index to five digits: 7 ends in 00007 and 12 in 00012. The space before Loop is part of
// the path.
std::string framePath(int i) {
    return (i < 10 ? "Sprites/Image_Fire_ Loop_0000" : "Sprites/Image_Fire_ Loop_000") + std::to_string(i);
}

}  // namespace

ShowfireLegends::ShowfireLegends() { TT_OP(ShowfireLegends, showfire); }

void ShowfireLegends::awake() {
    Video1s.clear();
    for (int i = 0; i < numberofsp; ++i) Video1s.push_back(eng::Resources::load<eng::Sprite>(framePath(i)));
    if (!hitsScript) hitsScript = HitCountDisplay::find();
    showvideoi = 1;
}

void ShowfireLegends::showfire() { showvideoi = showvideoi == 1 ? 0 : 1; }

void ShowfireLegends::update() {
    eng::Image* img = Video1.get();
    if (const HitCountDisplay* counter = hitsScript.get()) hits = counter->HitCounts;
    // Only the exact counts 9 and 0 switch the image; at other counts it keeps its state.
    if (img && hits == 9) img->setEnabled(true);
    if (img && hits == 0) img->setEnabled(false);
    if (showvideoi != 1 || Video1s.empty() || !img) return;
    if (timeloop >= static_cast<int>(Video1s.size())) timeloop = 0;
    img->sprite = Video1s[static_cast<size_t>(timeloop)];
    timeloop = (timeloop + 1) % static_cast<int>(Video1s.size());
}
