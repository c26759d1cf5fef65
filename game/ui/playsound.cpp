/*
 * Puts a randomly drawn clip on the audio source and plays it; with no source or no clips it stays
 * silent.
 */
#include "game/ui/playsound.h"

#include "engine/core/Random.h"

playsound::playsound() { TT_OP(playsound, playSound); }

void playsound::playSound() {
    eng::AudioSource* as = audiosource.get();
    if (!as || audioclips.empty()) return;
    audioclip = audioclips[static_cast<size_t>(eng::Random::range(0, static_cast<int>(audioclips.size())))];
    as->setClip(audioclip);
    as->play();
}
