#pragma once
/// The two music crossfaders (`OSSoundManager`, `WUSoundManager`): source 0 plays the outgoing
/// music, source 1 starts the incoming one after a delay and both fade every frame.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

struct MusicCrossfadeTraits {
    float startDelay;      ///< seconds after creation
    float startVolume;     ///< of the incoming music
    float raisePerSecond;  ///< incoming, up to 1
    float lowerPerSecond;  ///< outgoing, down to 0.5
};

class MusicCrossfade : public eng::Behaviour {
public:
    std::array<eng::Ref<eng::AudioSource>, 2> audiosource;
    /// The second is the incoming music (set-up).
    std::vector<std::shared_ptr<eng::AudioClip>> audioclips;
    std::shared_ptr<eng::AudioClip> audioclip;

    void awake() override;
    void update() override;
    void playAudio();
    void fadeInVolume();
    void fadeOutVolume();

protected:
    explicit MusicCrossfade(MusicCrossfadeTraits traits);

private:
    MusicCrossfadeTraits traits_;
};

class OSSoundManager : public MusicCrossfade {
public:
    OSSoundManager() : MusicCrossfade({14.0f, 0.2f, 0.1f, 0.1f}) {}
};

class WUSoundManager : public MusicCrossfade {
public:
    WUSoundManager() : MusicCrossfade({1.0f, 0.0f, 0.12f, 0.1f}) {}
};
