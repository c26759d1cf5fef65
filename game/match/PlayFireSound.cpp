/*
 * Starts the sound once, then only mutes it by volume; a missing image mutes it too.
 */
#include "game/match/PlayFireSound.h"

void PlayFireSound::start() {
    if (eng::AudioSource* as = FireAS.get()) as->play();
}

void PlayFireSound::update() {
    const eng::Image* img = FireImage.get();
    if (eng::AudioSource* as = FireAS.get()) as->setVolume(img && img->enabled() ? 1.0f : 0.0f);
}
