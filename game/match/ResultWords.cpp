/*
 * Runs one frame of a latched sequence: seeing the image off and then on starts the clock, the
 * elapsed time lets the single interstitial request through, and a touch then swaps the words for
 * the panel and ends the sequence by clearing once.
 */
#include "game/match/ResultWords.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/core/Names.h"
#include "game/services/AdBreaks.h"

void ResultWords::step(eng::GameObject* panel, const char* who) {
    eng::Image* image = getComponent<eng::Image>();
    if (!image) return;
    const bool shown = image->enabled();
    if (!shown) imageOffRecord = true;
    if (shown) imageOn = true;
    if (firstTime && imageOffRecord && imageOn) {
        transitionTime = eng::Time::time();
        firstTime = false;
    }
    // With a transitionTime of 10.0 a frame at 11.1 stops here and one at 11.3 goes on.
    if (!shown || !once || eng::Time::time() - transitionTime <= kWordsSeconds) return;
    if (adsOnce) {
        adbreaks::requestMediationInterstitial();
        adsOnce = false;
    }
    if (eng::Input::getTouchCount() == 0) return;
    image->setEnabled(false);
    if (panel)
        panel->setActive(true);
    else
        eng::Log::error(who, ": no result panel to open");
    once = false;
}
