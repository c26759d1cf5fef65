/*
 * Forwards this button's press to the original settings button, if one is set.
 */
#include "game/profile/ClickThisClicksSettingsOrig.h"

ClickThisClicksSettingsOrig::ClickThisClicksSettingsOrig() { TT_OP(ClickThisClicksSettingsOrig, clickThisClickThat); }

void ClickThisClicksSettingsOrig::clickThisClickThat() {
    if (eng::Button* b = OriginalSettingsBtn.get()) b->press();
}
