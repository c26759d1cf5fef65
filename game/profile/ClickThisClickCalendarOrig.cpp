/*
 * Forwards this button's press to the original calendar button, if one is set.
 */
#include "game/profile/ClickThisClickCalendarOrig.h"

ClickThisClickCalendarOrig::ClickThisClickCalendarOrig() { TT_OP(ClickThisClickCalendarOrig, clickThisClickThat); }

void ClickThisClickCalendarOrig::clickThisClickThat() {
    if (eng::Button* b = OriginalCalendarBtn.get()) b->press();
}
