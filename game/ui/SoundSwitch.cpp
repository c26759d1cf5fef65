#include "game/ui/SoundSwitch.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Prefs.h"
#include "game/profile/PrefKeys.h"

namespace soundswitch {

void set(bool on) {
    eng::AudioListener::setVolume(on ? 1.0f : 0.0f);
    // Every scene with the audio panel applies the choice again: write only a change.
    const int value = on ? 1 : 0;
    if (eng::Prefs::getInt(prefkeys::kAudioListener, -1) == value) return;
    eng::Prefs::setInt(prefkeys::kAudioListener, value);
    eng::Prefs::save();
}

bool storedOn() { return eng::Prefs::getInt(prefkeys::kAudioListener, 1) != 0; }

bool isOn() { return eng::AudioListener::volume() > 0.0f; }

}  // namespace soundswitch
