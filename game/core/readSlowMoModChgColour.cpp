/*
 * Colours the button's image from the shared switch when enabled; a later toggle shows at the next
 * enabling.
 */
#include "game/core/readSlowMoModChgColour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/slowMoMod.h"

void readSlowMoModChgColour::onEnable() {
    if (auto* image = getComponent<eng::Image>()) image->color = slowMoMod::slowMotion == 1 ? _darkGrey : _cyan;
}
