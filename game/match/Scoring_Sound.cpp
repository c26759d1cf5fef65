/*
 * Plays the set-up source when the op is called; an empty reference logs an error instead.
 */
#include "game/match/Scoring_Sound.h"

#include "engine/core/Log.h"

Scoring_Sound::Scoring_Sound() { TT_OP(Scoring_Sound, play_scoring_sound); }

void Scoring_Sound::play_scoring_sound() {
    if (eng::AudioSource* source = AS.get()) source->play();
    else eng::Log::error("Scoring_Sound: no sound source set up on \"", name(), "\"");
}
