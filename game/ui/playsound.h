#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

/// Plays one of its clips, drawn at random.
class playsound : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> audiosource;
    std::vector<std::shared_ptr<eng::AudioClip>> audioclips;
    std::shared_ptr<eng::AudioClip> audioclip;

    playsound();
    void playSound();
};
