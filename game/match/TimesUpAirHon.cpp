/*
 * Polls the parent canvas each frame until it is enabled; the flag is cleared even without an
 * AudioSource, which ends the polling.
 */
#include "game/match/TimesUpAirHon.h"

#include "engine/core/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"

void TimesUpAirHon::update() {
    if (!PlayOnce) return;
    const eng::Canvas* canvas = getComponentInParent<eng::Canvas>();
    if (!canvas || !canvas->enabled()) return;
    if (eng::AudioSource* horn = getComponent<eng::AudioSource>()) horn->play();
    PlayOnce = false;
}
