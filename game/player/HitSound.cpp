#include "game/player/HitSound.h"

#include "game/player/BatMeHits.h"

void HitSound::awake() { PongSound = getComponent<eng::AudioSource>(); }

void HitSound::onTriggerEnter(eng::Collider& other) {
    if (!enabled() || !batme::isLiveBall(other)) return;
    eng::AudioSource* source = PongSound.get();
    if (!source) return;
    int n = plays();
    if (n <= 0) return;
    source->play();
    // A second reason to sound on the same contact layers the clip instead of restarting it.
    for (int i = 1; i < n; ++i) source->playOneShot(source->clip());
}
