/*
 * Looks the audio source up once in awake and plays that one on each call, so a source added later
 * is not picked up.
 */
#include "game/opponent/BatAI_Sound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

BatAI_Sound::BatAI_Sound() { TT_OP(BatAI_Sound, batAI_Sound); }

void BatAI_Sound::awake() { source_ = getComponent<eng::AudioSource>(); }

void BatAI_Sound::batAI_Sound() {
    if (eng::AudioSource* s = source_.get()) {
        s->play();
        return;
    }
    eng::Log::error("BatAI_Sound.batAI_Sound: \"", gameObject().name(), "\" has no audio source");
}
