#pragma once
/// The headless back end: hears nothing, counts what it was asked (tests read the counts).
#include <unordered_map>

#include "engine/audio/AudioOutput.h"

namespace eng {

class NullAudioOutput final : public AudioOutput {
public:
    void startVoice(VoiceId id, const AudioClip& clip, double positionSeconds, const VoiceState& state) override;
    void updateVoice(VoiceId id, const VoiceState& state) override;
    void seekVoice(VoiceId id, double positionSeconds) override {}
    void stopVoice(VoiceId id) override;

    /// Voices started so far / currently alive in the back end.
    int startedCount() const { return started_; }
    int liveCount() const { return static_cast<int>(live_.size()); }
    /// Last state sent for a live voice, or nullptr.
    const VoiceState* state(VoiceId id) const;

private:
    std::unordered_map<VoiceId, VoiceState> live_;
    int started_ = 0;
};

}  // namespace eng
