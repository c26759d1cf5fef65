/*
 * Enables a canvas found through the parent lookup, or does nothing without one.
 */
#include "game/services/Turn1xbetAdsOn.h"

#include "engine/ui/Canvas.h"

void Turn1xbetAdsOn::awake() {
    if (auto* canvas = getComponentInParent<eng::Canvas>()) canvas->setEnabled(true);
}
