#include "game/ui/SoundSwitch.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Prefs.h"
#include "game/profile/PrefKeys.h"

namespace soundswitch {

void set(bool on) {
    eng::AudioListener::setVolume(on ? 1.0f : 0.0f);
    eng::Prefs::setInt(prefkeys::kAudioListener, on ? 1 : 0);
    eng::Prefs::save();
}

bool storedOn() { return !eng::Prefs::hasKey(prefkeys::kAudioListener) || eng::Prefs::getInt(prefkeys::kAudioListener) != 0; }

}  // namespace soundswitch
