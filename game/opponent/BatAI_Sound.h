#pragma once
/// The opponent's hit sound: the return planes send "batAI_Sound" to "BatAI" on each return.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class BatAI_Sound : public eng::Behaviour {
public:
    /// Registers "batAI_Sound".
    BatAI_Sound();
    /// Takes the object's audio source.
    void awake() override;
    /// Plays the audio source (logs once per call when the object has none).
    void batAI_Sound();

private:
    eng::Ref<eng::AudioSource> source_;
};
