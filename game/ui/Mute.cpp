#include "game/ui/Mute.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/SoundSwitch.h"

Mute::Mute() { TT_OP(Mute, mute); }

// At start, so every click handler of the set-up is there to be run.
void Mute::start() {
    _audioListenderVolume = soundswitch::storedOn() ? 1 : 0;
    if (_audioListenderVolume != 0) return;
    if (auto* b = getComponent<eng::Button>()) b->onClick.invoke();
    else mute();
}

void Mute::mute() { soundswitch::set(false); }
