#pragma once
/// A sound in memory: interleaved PCM frames, made by the asset generators and registered
/// under a path (`Resources::add<AudioClip>("Sounds/TableBounce", clip)`).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    /// Float samples in [-1, 1], interleaved by channel. A rate below 1 or a channel count
    /// outside 1..8 is logged and replaced by 44100 Hz mono.
    static std::shared_ptr<AudioClip> createFromFloats(std::string name, std::vector<float> samples, int sampleRate,
                                                       int channels = 1);
    /// 16-bit signed samples, interleaved; converted to floats.
    static std::shared_ptr<AudioClip> createFromInt16(std::string name, const std::vector<int16_t>& samples,
                                                      int sampleRate, int channels = 1);

    const std::string& name() const { return name_; }
    /// Interleaved float samples (frames() x channels()).
    const std::vector<float>& samples() const { return samples_; }
    /// Samples converted to 16 bit (for back ends that want them), clamped.
    std::vector<int16_t> samplesInt16() const;
    /// Frames per second (Hz).
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Sample frames (one sample per channel each).
    size_t frames() const { return channels_ > 0 ? samples_.size() / static_cast<size_t>(channels_) : 0; }
    /// Duration in seconds at pitch 1.
    float length() const { return sampleRate_ > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate_) : 0.0f; }

    /// Use the create functions; public only for make_shared.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels);

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    int channels_;
};

}  // namespace eng
