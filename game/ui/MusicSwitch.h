#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

/// The home menu's music switch (the audio panel's BGM buttons), stored in "_bgMusic" and applied
/// again when the menu opens. Off holds the music source muted, also over the opening page's
/// first tap and an advertisement's end, which both unmute it.
class MusicSwitch : public eng::Behaviour {
public:
    /// The music source (set-up).
    eng::Ref<eng::AudioSource> music;
    /// The choice in force: read on creation, then the last press.
    bool on = true;

    MusicSwitch();
    void awake() override;
    void update() override;
    void musicOn() { set(true); }
    void musicOff() { set(false); }
    /// The stored choice; absent or unusable reads as on, the menu's music being part of it.
    static bool storedOn();

private:
    void set(bool value);
};
