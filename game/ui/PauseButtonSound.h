#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

/// The pause button's sound; the second form only while the button's canvas is shown.
class PauseButtonSound : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> audiosource;
    PauseButtonSound();
    void playPauseButtonRSound();
    void playPauseButtonSound2();
};
