#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

/// On the ball: a new ball's sound source takes its clip.
class Sounds_On_Ball : public eng::Behaviour {
public:
    /// Sound source (set-up; the ball's own when left empty) and clips; clip 0 is the ball's.
    eng::Ref<eng::AudioSource> audioSource;
    std::vector<std::shared_ptr<eng::AudioClip>> audioClips;

    void awake() override;
};
