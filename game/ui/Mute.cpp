/*
 * Applies a stored sound-off choice on creation through the button's click listeners, or by
 * calling mute directly when there is no button.
 */
#include "game/ui/Mute.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/SoundSwitch.h"

Mute::Mute() { TT_OP(Mute, mute); }

void Mute::awake() {
    _audioListenderVolume = soundswitch::storedOn() ? 1 : 0;
    if (_audioListenderVolume != 0) return;
    if (auto* b = getComponent<eng::Button>()) b->onClick.invoke();
    else mute();
}

void Mute::mute() { soundswitch::set(false); }
