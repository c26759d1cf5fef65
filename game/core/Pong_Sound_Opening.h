#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

/// On the demonstration rally's ball: its bounce sound on the table.
class Pong_Sound_Opening : public eng::Behaviour {
public:
    /// Sound source and clips (set-up); clip 1 is the bounce.
    eng::Ref<eng::AudioSource> audioSource;
    std::vector<std::shared_ptr<eng::AudioClip>> audioClips;

    void onCollisionEnter(const eng::Collision& collision) override;
};
