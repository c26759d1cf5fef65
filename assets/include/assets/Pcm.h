#pragma once

// 16-bit PCM clips and the synthesis verbs the game's sounds are built from.
// Synthesis works on float buffers (nominal range -1..1) and is converted
// to int16 once at the end.

#include <cstdint>
#include <vector>

namespace assets {

/// Sample rate of every sound in the catalogue, Hz.
inline constexpr int kSampleRate = 44100;

/// Interleaved signed 16-bit PCM.
struct Pcm {
    int sampleRate = kSampleRate;  ///< Hz
    int channels = 1;
    std::vector<std::int16_t> samples;  ///< frames * channels values

    /// Length in seconds.
    double seconds() const {
        return channels > 0 && sampleRate > 0
                   ? static_cast<double>(samples.size()) / (static_cast<double>(channels) * sampleRate)
                   : 0.0;
    }
};

/// RIFF/WAVE file bytes (PCM, 16-bit).
std::vector<std::uint8_t> encodeWav(const Pcm& pcm);

/// Largest absolute sample, 0..1 of full scale.
double peakLevel(const Pcm& pcm);

/// Root-mean-square level, 0..1 of full scale.
double rmsLevel(const Pcm& pcm);

namespace synth {

/// Mono float signal at `sampleRate` Hz.
struct Buffer {
    int sampleRate = kSampleRate;
    std::vector<float> data;

    /// Length in seconds.
    double seconds() const { return static_cast<double>(data.size()) / sampleRate; }
};

/// Oscillator shapes. Square, saw and triangle are band-limited enough for
/// our short clips by a gentle polynomial correction at the steps.
enum class Wave { Sine, Square, Saw, Triangle, Noise };

/// Silent buffer `seconds` long.
Buffer makeSilence(double seconds, int sampleRate = kSampleRate);

/// Parameters of one synthesised note or burst.
struct Tone {
    double start = 0.0;      ///< s from the buffer start
    double duration = 0.1;   ///< s, including the release
    double frequency = 440;  ///< Hz at the start
    double frequencyEnd = 0; ///< Hz at the end (0 keeps `frequency`); the glide is exponential
    double amplitude = 0.5;  ///< peak, 0..1
    Wave wave = Wave::Sine;
    double attack = 0.002;   ///< s, linear rise
    double decay = 0.0;      ///< s, exponential time constant after the attack (0 = none)
    double release = 0.01;   ///< s, linear fall at the end
    double vibratoHz = 0.0;  ///< Hz
    double vibratoDepth = 0.0; ///< fraction of the frequency
    double pulseWidth = 0.5; ///< duty cycle of Square
    std::uint64_t seed = 1;  ///< for Wave::Noise
};

/// Adds a tone. With `wrap` the part past the end continues at the start,
/// which is how the loops get seamless tails.
void addTone(Buffer& buffer, const Tone& tone, bool wrap = false);

/// Adds a decaying resonance: a sine at `frequency` Hz with amplitude
/// `amplitude` * exp(-t / `decay`), starting at `start` seconds. The body of
/// every impact sound.
void addMode(Buffer& buffer, double start, double frequency, double amplitude, double decay,
             double phase = 0.0);

/// Second-order (biquad) filter, coefficients by the usual cookbook formulas.
class Biquad {
public:
    static Biquad lowPass(double frequency, double q, int sampleRate);
    static Biquad highPass(double frequency, double q, int sampleRate);
    static Biquad bandPass(double frequency, double q, int sampleRate);

    /// Takes the coefficients of `other` and keeps this filter's state, so
    /// a filter can be swept without clicks.
    void retune(const Biquad& other);

    /// Filters one sample.
    float process(float x);
    /// Filters `buffer` in place.
    void processAll(Buffer& buffer);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Multiplies every sample after `start` seconds by exp(-(t - start) / decay).
void applyDecay(Buffer& buffer, double start, double decay);

/// Linear fade-in over `in` seconds and fade-out over `out` seconds.
void applyFades(Buffer& buffer, double in, double out);

/// Adds `src` scaled by `gain` starting at `offset` seconds; with `wrap`
/// what runs past the end continues at the start.
void mixInto(Buffer& dst, const Buffer& src, double offset, double gain, bool wrap = false);

/// Scales so the largest absolute sample equals `peak`.
void normalise(Buffer& buffer, double peak);

/// Soft saturation (tanh) with `drive` >= 1.
void saturate(Buffer& buffer, double drive);

/// Cuts the buffer to `seconds`, blending its last `crossfade` seconds
/// into the first ones (equal power) so that playing it in a loop has no
/// seam. The buffer must hold at least `seconds` + `crossfade`.
void makeLoop(Buffer& buffer, double seconds, double crossfade);

/// Converts to mono int16 PCM, clamping to full scale.
Pcm toPcm(const Buffer& buffer);

}  // namespace synth

}  // namespace assets
