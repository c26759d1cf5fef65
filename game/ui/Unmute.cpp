/*
 * Applies the stored sound-on choice on creation and turns the sound on when pressed.
 */
#include "game/ui/Unmute.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/SoundSwitch.h"

Unmute::Unmute() { TT_OP(Unmute, unmute); }

void Unmute::awake() {
    _audioListenderVolume = soundswitch::storedOn() ? 1 : 0;
    if (_audioListenderVolume != 1) return;
    // Invoking the click also runs the button's other listeners; without a button the sound is set
    // directly.
    if (auto* b = getComponent<eng::Button>()) b->onClick.invoke();
    else unmute();
}

void Unmute::unmute() { soundswitch::set(true); }
