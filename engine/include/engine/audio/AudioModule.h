#pragma once
/// The audio model: the sources in the world, their play positions, the master volume, and
/// the back end they play through (`NullAudioOutput` unless one is installed).
///
/// Advances at the end of every frame by the frame's unscaled time.
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"

namespace eng {

class AudioSource;

class AudioModule final : public EngineModule {
public:
    AudioModule();
    ~AudioModule() override;

    /// The module of the running engine.
    static AudioModule& get();

    /// Installs a back end (desktop: SDL_mixer). Voices already playing restart on it.
    void setOutput(std::unique_ptr<AudioOutput> output);
    AudioOutput& output() { return *output_; }

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    /// Active and enabled listeners in the scene.
    int listenerCount() const { return listeners_; }
    /// Master gain as heard: 0 without a listener.
    float masterGain() const { return listeners_ > 0 ? masterVolume_ : 0.0f; }

    /// Sources active and enabled in the world.
    const std::vector<AudioSource*>& sources() const { return sources_; }

    void endFrame() override;

private:
    friend class AudioSource;
    friend class AudioListener;
    void addSource_(AudioSource* s);
    void removeSource_(AudioSource* s);
    VoiceId nextVoice_() { return ++lastVoice_ == 0 ? ++lastVoice_ : lastVoice_; }

    std::unique_ptr<AudioOutput> output_;
    std::vector<AudioSource*> sources_;
    float masterVolume_ = 1.0f;
    bool paused_ = false;
    int listeners_ = 0;
    VoiceId lastVoice_ = 0;
};

}  // namespace eng
