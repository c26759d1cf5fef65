/*
 * Renders sound into float buffers and turns the result into 16-bit PCM and WAV bytes. Tones,
 * decaying modes and mixes add onto what a buffer already holds, so sounds are built up in layers,
 * while filters, fades, saturation and normalising rewrite it in place. Float samples may pass
 * full scale on the way; toPcm clamps them, so normalise first where the peaks must keep their
 * shape. Times are in seconds and become sample indices through the buffer's own rate.
 */
#include "assets/Pcm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/Random.h"

namespace assets {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Sends the low bytes of v, least significant first, whatever the host's byte order: 0x1234 in two
// bytes gives 34 12.
void putLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// PolyBLEP: removes most of the aliasing of the naive steps.
double polyBlep(double t, double dt) {
    // t is the phase in [0, 1) and dt the phase step per sample. Just after the step the value
    // climbs from -1 at t = 0 to 0 at t = dt; just before it, from 0 to 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Pcm& pcm) {
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(pcm.channels);
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts what follows this field: 36 header bytes plus the data, so two mono
    // samples give 40.
    putLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, channels, 2);
    putLe(out, rate, 4);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    putLe(out, rate * channels * 2, 4);
    putLe(out, channels * 2, 2);
    putLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    putLe(out, dataBytes, 4);
    for (std::int16_t s : pcm.samples) putLe(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

double peakLevel(const Pcm& pcm) {
    int peak = 0;
    // Widened to int before abs, as -32768 has no positive 16-bit counterpart. That sample reads
    // just above 1.0.
    for (std::int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32767.0;
}

double rmsLevel(const Pcm& pcm) {
    // Without samples the mean would be zero divided by zero.
    if (pcm.samples.empty()) return 0.0;
    double sum = 0.0;
    for (std::int16_t s : pcm.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(pcm.samples.size())) / 32767.0;
}

namespace synth {

Buffer makeSilence(double seconds, int sampleRate) {
    Buffer b;
    b.sampleRate = sampleRate;
    b.data.assign(static_cast<std::size_t>(std::max(0.0, std::round(seconds * sampleRate))), 0.0f);
    return b;
}

// Adds one enveloped oscillator onto the buffer. With wrap, what runs past the end goes on at the
// start, lap after lap if need be; without it, the parts outside are dropped.
void addTone(Buffer& buffer, const Tone& tone, bool wrap) {
    const double rate = buffer.sampleRate;
    const auto size = static_cast<long>(buffer.data.size());
    if (size == 0) return;
    const long first = std::lround(tone.start * rate);
    const long count = std::lround(tone.duration * rate);
    const double f1 = tone.frequencyEnd > 0.0 ? tone.frequencyEnd : tone.frequency;
    const bool glides = f1 != tone.frequency;
    Rng rng(tone.seed);
    double phase = 0.0;
    // Songs lay tens of thousands of tones over a looped bar: the index wraps by steps, not by
    // two divisions a sample, and only a glide pays for a power (a song's notes hold their pitch).
    long index = wrap ? ((first % size) + size) % size : first;
    for (long i = 0; i < count; ++i, ++index) {
        if (wrap && index == size) index = 0;
        // Samples before the buffer don't move the oscillator, but t still counts them, so the
        // envelope is already under way at the first one heard.
        if (index < 0 || index >= size) {
            if (!wrap && index >= size) break;
            continue;
        }
        const double t = static_cast<double>(i) / rate;
        double freq = tone.frequency;
        if (glides) {
            const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
            // The glide is even in pitch, not in hertz: from 130 to 42 Hz, the halfway point is
            // about 74 Hz, not 86.
            freq *= std::pow(f1 / tone.frequency, progress);
        }
        if (tone.vibratoHz > 0.0) freq *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        const double dt = freq / rate;
        double v = 0.0;
        switch (tone.wave) {
            case Wave::Sine: v = std::sin(kTwoPi * phase); break;
            case Wave::Square: {
                v = phase < tone.pulseWidth ? 1.0 : -1.0;
                v += polyBlep(phase, dt);
                // The falling edge sits at pulseWidth; shifting the phase puts it at 0 for
                // polyBlep. Phase 0.1 with width 0.25 becomes 0.85.
                double shifted = phase - tone.pulseWidth;
                if (shifted < 0.0) shifted += 1.0;
                v -= polyBlep(shifted, dt);
                v -= 2.0 * tone.pulseWidth - 1.0;  // a narrow pulse has a DC part; remove it
                break;
            }
            case Wave::Saw: v = 2.0 * phase - 1.0 - polyBlep(phase, dt); break;
            // Runs from -1 at phase 0 to 1 at phase 0.5 and back. It has no jump, so it needs no
            // polyBlep.
            case Wave::Triangle: v = 1.0 - 4.0 * std::abs(phase - 0.5); break;
            case Wave::Noise: v = rng.bipolar(); break;
        }
        phase += dt;
        // Keeps the phase in [0, 1), which the wave shapes and polyBlep rely on.
        phase -= std::floor(phase);

        // Linear attack, exponential fall from the attack's end, linear release counted back from
        // the tone's end. The factors multiply where they overlap; a zero time leaves its stage
        // out.
        double env = 1.0;
        if (tone.attack > 0.0 && t < tone.attack) env = t / tone.attack;
        if (tone.decay > 0.0 && t > tone.attack) env *= std::exp(-(t - tone.attack) / tone.decay);
        const double remaining = tone.duration - t;
        if (tone.release > 0.0 && remaining < tone.release) env *= std::max(0.0, remaining / tone.release);
        buffer.data[static_cast<std::size_t>(index)] += static_cast<float>(v * env * tone.amplitude);
    }
}

// Adds a sine that falls to 1/e every `decay` seconds. A start before zero is moved to zero, and
// exp(-9.2), about 0.0001, sets the length.
void addMode(Buffer& buffer, double start, double frequency, double amplitude, double decay, double phase) {
    const double rate = buffer.sampleRate;
    const auto first = static_cast<std::size_t>(std::max(0L, std::lround(start * rate)));
    // Stop once the mode is 80 dB down.
    const auto count = static_cast<std::size_t>(decay * 9.2 * rate);
    for (std::size_t i = 0; i < count && first + i < buffer.data.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        buffer.data[first + i] += static_cast<float>(amplitude * std::exp(-t / decay) *
                                                     std::sin(kTwoPi * frequency * t + phase));
    }
}

// Dividing by a0 here spares process the division. The gain is 1 at zero frequency. The frequency
// must lie below half the sample rate, or alpha turns negative and the filter unstable.
Biquad Biquad::lowPass(double frequency, double q, int sampleRate) {
    const double w = kTwoPi * frequency / sampleRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = (1.0 - c) / 2.0 / a0;
    f.b1_ = (1.0 - c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

// b0_ + b1_ + b2_ is zero, so a constant offset is removed.
Biquad Biquad::highPass(double frequency, double q, int sampleRate) {
    const double w = kTwoPi * frequency / sampleRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = (1.0 + c) / 2.0 / a0;
    f.b1_ = -(1.0 + c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

// The gain peaks at 1 at the centre frequency; a higher q narrows the band.
Biquad Biquad::bandPass(double frequency, double q, int sampleRate) {
    const double w = kTwoPi * frequency / sampleRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = alpha / a0;
    f.b1_ = 0.0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

// Takes over the coefficients but not the sample history, so a running filter can be swept without
// a restart click.
void Biquad::retune(const Biquad& other) {
    b0_ = other.b0_;
    b1_ = other.b1_;
    b2_ = other.b2_;
    a1_ = other.a1_;
    a2_ = other.a2_;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value must move first, or x1_ would be lost; the same holds for y.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// Starts from the history left by earlier calls.
void Biquad::processAll(Buffer& buffer) {
    for (float& s : buffer.data) s = process(s);
}

void applyDecay(Buffer& buffer, double start, double decay) {
    const double rate = buffer.sampleRate;
    for (std::size_t i = 0; i < buffer.data.size(); ++i) {
        const double t = static_cast<double>(i) / rate - start;
        // Samples up to `start` keep their level, so the curve joins at 1 without a step.
        if (t > 0.0) buffer.data[i] *= static_cast<float>(std::exp(-t / decay));
    }
}

void applyFades(Buffer& buffer, double in, double out) {
    const double rate = buffer.sampleRate;
    const auto n = buffer.data.size();
    // A zero-length fade runs no loop, so nothing is divided by zero. The outermost sample becomes
    // exactly 0.
    const auto inN = static_cast<std::size_t>(in * rate), outN = static_cast<std::size_t>(out * rate);
    for (std::size_t i = 0; i < std::min(inN, n); ++i)
        buffer.data[i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(inN));
    for (std::size_t i = 0; i < std::min(outN, n); ++i)
        buffer.data[n - 1 - i] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(outN));
}

void mixInto(Buffer& dst, const Buffer& src, double offset, double gain, bool wrap) {
    const auto size = static_cast<long>(dst.data.size());
    if (size == 0) return;
    // The offset uses dst's rate and samples are copied one to one, so both buffers need the same
    // rate.
    const long first = std::lround(offset * dst.sampleRate);
    for (std::size_t i = 0; i < src.data.size(); ++i) {
        long index = first + static_cast<long>(i);
        if (wrap) index = ((index % size) + size) % size;
        if (index < 0) continue;
        if (index >= size) break;
        dst.data[static_cast<std::size_t>(index)] += static_cast<float>(src.data[i] * gain);
    }
}

void normalise(Buffer& buffer, double peak) {
    float maxAbs = 0.0f;
    for (float s : buffer.data) maxAbs = std::max(maxAbs, std::abs(s));
    // A silent buffer stays silent; there is no gain that would lift it.
    if (maxAbs <= 0.0f) return;
    const auto g = static_cast<float>(peak / maxAbs);
    for (float& s : buffer.data) s *= g;
}

void saturate(Buffer& buffer, double drive) {
    // Dividing by tanh(drive) keeps 1 at 1. With drive 2, 0.5 rises to about 0.79. drive must not
    // be 0.
    const double norm = std::tanh(drive);
    for (float& s : buffer.data) s = static_cast<float>(std::tanh(s * drive) / norm);
}

void makeLoop(Buffer& buffer, double seconds, double crossfade) {
    const auto n = static_cast<std::size_t>(std::lround(seconds * buffer.sampleRate));
    const auto f = static_cast<std::size_t>(std::lround(crossfade * buffer.sampleRate));
    if (buffer.data.size() < n + f) buffer.data.resize(n + f, 0.0f);
    // The tail past n is what would have followed the last sample; fading it
    // over the head makes sample n-1 flow into sample 0.
    for (std::size_t i = 0; i < f; ++i) {
        const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(f);
        // in² + out² is 1, which keeps the loudness even when the two parts are unrelated, as in
        // noise.
        const double in = std::sin(t * std::numbers::pi / 2.0), out = std::cos(t * std::numbers::pi / 2.0);
        buffer.data[i] = static_cast<float>(buffer.data[i] * in + buffer.data[n + i] * out);
    }
    buffer.data.resize(n);
}

Pcm toPcm(const Buffer& buffer) {
    Pcm pcm;
    pcm.sampleRate = buffer.sampleRate;
    pcm.channels = 1;
    pcm.samples.reserve(buffer.data.size());
    for (float s : buffer.data)
        pcm.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    return pcm;
}

}  // namespace synth

}  // namespace assets
