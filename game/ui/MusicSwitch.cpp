/*
 * Keeps the choice in `on` and enforces only the off state each frame; unmuting happens in `set`
 * alone.
 */
#include "game/ui/MusicSwitch.h"

#include "engine/core/Prefs.h"
#include "game/profile/PrefKeys.h"

MusicSwitch::MusicSwitch() {
    TT_OP(MusicSwitch, musicOn);
    TT_OP(MusicSwitch, musicOff);
}

bool MusicSwitch::storedOn() { return eng::Prefs::getInt(prefkeys::kBgMusic, 1) != 0; }

void MusicSwitch::awake() {
    on = storedOn();
    update();
}

void MusicSwitch::update() {
    if (on) return;
    if (eng::AudioSource* s = music.get(); s && !s->mute()) s->setMute(true);
}

void MusicSwitch::set(bool value) {
    on = value;
    if (eng::AudioSource* s = music.get()) s->setMute(!value);
    const int stored = value ? 1 : 0;
    // The default of -1 matches neither 0 nor 1, so the first press is saved even if it equals the
    // default.
    if (eng::Prefs::getInt(prefkeys::kBgMusic, -1) == stored) return;
    eng::Prefs::setInt(prefkeys::kBgMusic, stored);
    eng::Prefs::save();
}
