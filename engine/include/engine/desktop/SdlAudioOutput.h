#pragma once
/// The desktop audio back end: each voice of the audio model plays on an SDL_mixer channel.
/// Clips are converted once to the device format (and resampled once per pitch, in steps of
/// 1%, since SDL_mixer has no rate control); gain maps to the channel volume, pause to
/// Mix_Pause, loop to endless loops. A voice started part-way into a looping clip plays the
/// rest once and then loops from the start. A voice that ended on its own keeps its channel
/// until the mixer has played it out.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace eng {

class SdlAudioOutput final : public AudioOutput {
public:
    ~SdlAudioOutput() override;

    /// Opens the audio device (44.1 kHz stereo); false when there is none.
    bool open();
    /// Device rate once open (Hz).
    int deviceRate() const { return deviceRate_; }

    void startVoice(VoiceId id, const AudioClip& clip, double positionSeconds, const VoiceState& state) override;
    void updateVoice(VoiceId id, const VoiceState& state) override;
    void seekVoice(VoiceId id, double positionSeconds) override;
    void stopVoice(VoiceId id) override;
    void endVoice(VoiceId id) override;
    void endFrame() override;

    /// Voices currently on a channel.
    int liveCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Converted {
        std::vector<int16_t> frames;  // stereo, device rate
    };
    struct Voice {
        const AudioClip* clip;
        VoiceState state;
        int channel;
        Mix_Chunk* chunk;       // owned header, data in a Converted buffer
        double startedAt;       // steady seconds when the chunk started (pause-adjusted)
        double startPosition;   // clip seconds at startedAt
        double pausedAt;
        bool loopFromStartPending;
    };
    const Converted& converted_(const AudioClip& clip, float pitch);
    void play_(Voice& v, double positionSeconds);
    void halt_(Voice& v);
    double position_(const Voice& v) const;

    bool open_ = false;
    int deviceRate_ = 44100;
    std::unordered_map<VoiceId, Voice> voices_;
    struct Draining {
        int channel;
        Mix_Chunk* chunk;
    };
    std::vector<Draining> draining_;  // ended voices whose last buffer is still to be mixed
    std::unordered_map<uint64_t, std::unique_ptr<Converted>> cache_;
};

}  // namespace eng
