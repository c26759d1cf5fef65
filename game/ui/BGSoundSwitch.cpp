/*
 * Plays the home menu music and moves its volume frame by frame. Enabling the component schedules
 * the delayed entry, which loads the clip if needed and starts it looping. From then on update
 * follows the flags set by the skip and mode-entry calls to fade the music down and up.
 */
#include "game/ui/BGSoundSwitch.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

BGSoundSwitch::BGSoundSwitch() {
    TT_OP(BGSoundSwitch, DelaySoundEntry);
    TT_OP(BGSoundSwitch, switchSound);
    TT_OP(BGSoundSwitch, enteredGame);
    TT_OP(BGSoundSwitch, loadMusic);
}

void BGSoundSwitch::loadMusic() {
    // A clip already in slot 1 is kept, so an early call and the one at the entry load it once.
    if (musicPath.empty() || (audioClip.size() >= 2 && audioClip[1])) return;
    audioClip.resize(2);
    audioClip[1] = eng::Resources::loadShared<eng::AudioClip>(musicPath);
}

void BGSoundSwitch::onEnable() { invoke("DelaySoundEntry", kEntryDelay); }

void BGSoundSwitch::putMusicOn() {
    eng::AudioSource* as = AS.get();
    if (!as || audioClip.size() < 2 || !audioClip[1]) return;
    if (as->clip() != audioClip[1].get()) as->setClip(audioClip[1]);
}

void BGSoundSwitch::DelaySoundEntry() {
    loadMusic();
    Skipped = false;
    focus = false;
    eng::AudioSource* as = AS.get();
    if (!as) return;
    putMusicOn();
    if (!as->clip()) return;
    as->setVolume(kMusicVolume);
    as->setLoop(true);
    as->play();
}

void BGSoundSwitch::update() {
    eng::AudioSource* as = AS.get();
    if (!as) return;
    const float step = kFadePerSecond * eng::Time::deltaTime();
    // A skip alone fades to about 0.05 and leaves the music there, still playing.
    if (Skipped && as->volume() > 0.05f) as->setVolume(as->volume() - step);
    // From 0.2 at 0.1 per second the volume drops below 0.06 after about 1.4 s; then _switch
    // raises it past 0.21 in about 1.5 s. With Skipped set as well, both steps apply and it falls
    // twice as fast.
    if (focus) {
        if (as->volume() > 0) as->setVolume(as->volume() - step);
        if (as->volume() < 0.06f) {
            _switch = true;
            Skipped = false;
            focus = false;
        }
    }
    if (_switch) {
        putMusicOn();
        as->setVolume(as->volume() + step);
        if (as->volume() > 0.21f) _switch = false;
    }
}
