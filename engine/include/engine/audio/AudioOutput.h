#pragma once
/// Where sound goes: the back end that mixes the voices the audio model plays.
///
/// The model (`AudioModule`) owns every play position and decides when a voice ends, from the
/// unscaled frame time x pitch, so `AudioSource::isPlaying` is the same headless and on the
/// desktop. A back end only mirrors the voices: it starts mixing at the given position, follows
/// gain/pitch/pause changes and stops when told. Calls come from the main loop only.
#include <cstdint>

namespace eng {

class AudioClip;

/// Identifies one playing voice (a source's main clip or one of its one-shots); never 0.
using VoiceId = uint32_t;

struct VoiceState {
    /// Linear gain after source volume, mute and master volume (0..1).
    float gain = 1.0f;
    /// Playback rate factor (1 = normal); negative plays backwards.
    float pitch = 1.0f;
    bool loop = false;
    /// Paused by the source or by the listener's pause.
    bool paused = false;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// A voice starts playing `clip` at `positionSeconds` into it. The clip outlives the voice.
    virtual void startVoice(VoiceId id, const AudioClip& clip, double positionSeconds, const VoiceState& state) = 0;
    /// Gain, pitch, loop or pause changed (called only on change).
    virtual void updateVoice(VoiceId id, const VoiceState& state) = 0;
    /// The voice jumped to a new position (time set by game code).
    virtual void seekVoice(VoiceId id, double positionSeconds) = 0;
    /// The voice was stopped, or its source went away.
    virtual void stopVoice(VoiceId id) = 0;
    /// The voice reached the end of its clip. A mixer that starts voices at its next buffer is
    /// still a little behind the model here, so it lets the rest play out instead of cutting it.
    virtual void endVoice(VoiceId id) { stopVoice(id); }
    /// Called once per frame after the model advanced (a back end may flush here).
    virtual void endFrame() {}
};

}  // namespace eng
