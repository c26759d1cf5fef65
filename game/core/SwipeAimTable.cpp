/*
 * Turns swipe flags into an aim position by walking a fixed list of flag and point pairs.
 */
#include "game/core/SwipeAimTable.h"

void SwipeAimTable::apply(InputControls4StadiumV& input, eng::GameObject& aim) const {
    const struct {
        bool InputControls4StadiumV::*flag;
        const eng::Vec3& point;
    } blocks[] = {
        {&InputControls4StadiumV::swipeFortyFiveUpRight, fortyFiveUpRight},
        {&InputControls4StadiumV::swipeThirtyUpRight, thirtyUpRight},
        {&InputControls4StadiumV::swipeUp, up},
        {&InputControls4StadiumV::swipeThirtyUpLeft, thirtyUpLeft},
        {&InputControls4StadiumV::swipeFortyFiveUpLeft, fortyFiveUpLeft},
        {&InputControls4StadiumV::swipeOthers, others},
    };
    for (const auto& b : blocks) {
        // There is no early exit: with swipeUp and swipeOthers both set, the aim moves to up, then
        // to others, and both flags end cleared.
        if (!(input.*b.flag)) continue;
        aim.transform().setPosition(b.point);
        input.*b.flag = false;
    }
}
