#pragma once
#include "engine/core/Behaviour.h"

/// The audio panel's sound-on button. On creation, when the stored choice is on, it presses its
/// own button.
class Unmute : public eng::Behaviour {
public:
    int _audioListenderVolume = 1;
    Unmute();
    void awake() override;
    void unmute();
};
