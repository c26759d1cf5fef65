#pragma once
/// The practice clock's countdown sound ("CanvasEffects/Text") held while paused and resumed
/// after; in the standard match, which has no clock, both do nothing.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

class PauseClockTickSound : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> tickSource;
    PauseClockTickSound();
    void awake() override;
    void pauseClockTickSound();
};

class UnpauseClockTickSound : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> tickSource;
    UnpauseClockTickSound();
    void awake() override;
    void unpauseClockTickSound();
};
