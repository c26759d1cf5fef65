/*
 * Holds decoded audio as interleaved float samples and converts to and from 16-bit integers. Both
 * factories end in createFromFloats(), which repairs the format and the samples before the clip is
 * built, while the constructor stores its arguments unchecked.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate), channels_(channels) {}

std::shared_ptr<AudioClip> AudioClip::createFromFloats(std::string name, std::vector<float> samples, int sampleRate,
                                                       int channels) {
    // One bad value replaces both: 48000 Hz with 9 channels becomes 44100 Hz mono.
    if (sampleRate < 1 || channels < 1 || channels > 8) {
        Log::error("AudioClip \"", name, "\": bad format (", sampleRate, " Hz, ", channels,
                   " channels); using 44100 Hz mono");
        sampleRate = 44100;
        channels = 1;
    }
    size_t bad = 0;
    for (float& s : samples) {
        // Tested before clamping, since std::clamp would let NaN through.
        if (!std::isfinite(s)) {
            s = 0.0f;
            ++bad;
        } else {
            s = std::clamp(s, -1.0f, 1.0f);
        }
    }
    if (bad) Log::warning("AudioClip \"", name, "\": ", bad, " non-finite samples replaced by silence");
    // A partial last frame cannot be played; drop it rather than read past the end.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), sampleRate, channels);
}

std::shared_ptr<AudioClip> AudioClip::createFromInt16(std::string name, const std::vector<int16_t>& samples,
                                                      int sampleRate, int channels) {
    std::vector<float> f(samples.size());
    // Dividing by 32768 maps the lowest value, -32768, to exactly -1.
    for (size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i]) / 32768.0f;
    return createFromFloats(std::move(name), std::move(f), sampleRate, channels);
}

std::vector<int16_t> AudioClip::samplesInt16() const {
    std::vector<int16_t> out(samples_.size());
    // Scales by 32767 so that 1.0 still fits; -32768 therefore comes back as -32767.
    for (size_t i = 0; i < samples_.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

}  // namespace eng
