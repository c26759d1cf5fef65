#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

/// The home menu's music: starts 17.658 s after the menu opens (the intro's own sound first),
/// fades down when skipped or when a mode is entered, and comes back up after.
class BGSoundSwitch : public eng::Behaviour {
public:
    /// The clips; the second is the music (set-up).
    std::vector<std::shared_ptr<eng::AudioClip>> audioClip;
    /// The music source (set-up).
    eng::Ref<eng::AudioSource> AS;
    /// Resource path of the music when `audioClip` holds none yet (set-up): the music is made
    /// by `loadMusic`, not while the menu is built, so the first menu frame comes sooner.
    std::string musicPath;
    bool Skipped = false;
    bool focus = false;
    bool _switch = false;

    static constexpr float kEntryDelay = 17.658f;
    static constexpr float kMusicVolume = 0.2f;
    static constexpr float kFadePerSecond = 0.1f;

    BGSoundSwitch();
    void onEnable() override;
    void update() override;
    void DelaySoundEntry();
    void switchSound() { Skipped = true; }
    void enteredGame() { focus = true; }
    /// Makes the music from `musicPath` unless it is there (the opening page's tap, behind the
    /// fade; at the latest at the entry).
    void loadMusic();

private:
    void putMusicOn();
};
