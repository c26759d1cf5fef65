#pragma once
#include "engine/core/Behaviour.h"

/// The audio panel's sound-off button. On creation, when the stored choice is off, it presses
/// its own button, so the choice is applied again in every scene with the panel.
class Mute : public eng::Behaviour {
public:
    /// The stored value as read on creation (1 on, 0 off).
    int _audioListenderVolume = 1;
    Mute();
    void awake() override;
    void mute();
};
