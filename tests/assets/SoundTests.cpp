/*
 * Checks the synthesised sound catalogue, the WAV encoder and a few synth building blocks by
 * measuring the samples. The kExpected table drives the general tests: its length range and two
 * flags decide which limits a sound must meet. Tests fetch sounds through sound(), which
 * synthesises one once and shares it with later tests. Pitch and brightness are judged by probing
 * a grid of frequencies with magnitudeAt, while the Synth tests build their own buffers and leave
 * the catalogue alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "assets/Sounds.h"

namespace assets {
namespace {

// The flags choose the tests: `loop` swaps the quiet-ends check for the seam check, and `impact`
// adds the decay check. A row with neither still gets the general level and length checks and the
// quiet-ends check.
struct Expectation {
    const char* name;
    double minSeconds, maxSeconds;
    bool loop;
    bool impact;  // short hit: loud start, fast decay to silence
};

// Order matters. NamesAreStableAndAllExpected compares row i with catalogue entry i, so a sound
// added to the catalogue needs its row at the same position.
const Expectation kExpected[] = {
    {"Sounds/TableBounce", 0.03, 0.06, false, true},     {"Sounds/PaddleHit", 0.03, 0.08, false, true},
    {"Sounds/PaddleHitHigh", 0.03, 0.08, false, true},   {"Sounds/OpponentHit", 0.03, 0.12, false, true},
    {"Sounds/FloorBounce", 0.04, 0.12, false, true},     {"Sounds/ScoreChime", 0.4, 1.5, false, false},
    {"Sounds/ButtonClick", 0.01, 0.06, false, true},     {"Sounds/ButtonClickSoft", 0.01, 0.08, false, true},
    {"Sounds/CountdownBeep", 0.1, 0.4, false, false},    {"Sounds/CountdownGo", 0.2, 0.8, false, false},
    {"Sounds/Countdown321", 3.2, 3.8, false, false},
    {"Sounds/ClockTick", 0.01, 0.1, false, true},        {"Sounds/FiveSecondsAlarm", 4.9, 5.1, false, false},
    {"Sounds/AirHorn", 0.8, 2.5, false, false},          {"Sounds/CrowdAmbience", 4.0, 12.0, true, false},
    {"Sounds/CrowdCheer", 1.5, 4.0, false, false},       {"Sounds/FireWhoosh", 0.3, 1.2, false, false},
    {"Sounds/Music_Menu", 8.0, 16.0, true, false},       {"Sounds/Music_Match", 8.0, 16.0, true, false},
    {"Sounds/Music_Practice", 8.0, 16.0, true, false},
};

// Sounds are synthesised on first use and kept.
const Pcm& sound(const std::string& name) {
    static const std::map<std::string, std::function<Pcm()>> makers = [] {
        std::map<std::string, std::function<Pcm()>> m;
        for (auto& [n, make] : soundCatalogue()) m.emplace(n, make);
        return m;
    }();
    // Inserting into a std::map leaves existing elements in place, so a returned reference stays
    // valid while other sounds are added. Tests rely on this when they compare two sounds in one
    // expression.
    static std::map<std::string, Pcm> cache;
    auto it = cache.find(name);
    // An unknown name makes at() throw, which fails the test instead of yielding an empty sound.
    if (it == cache.end()) it = cache.emplace(name, makers.at(name)()).first;
    return it->second;
}

double sampleAt(const Pcm& p, std::size_t i) { return p.samples[i] / 32767.0; }

// Magnitude of the DFT bin nearest `hz` over the first `count` samples (Goertzel).
double magnitudeAt(const Pcm& p, double hz, std::size_t count) {
    // The recurrence needs one cosine per frequency and keeps only the last two states. The result
    // is not divided by the sample count, so it grows with length and level; compare magnitudes
    // within one sound, not between sounds.
    const double w = 2.0 * std::numbers::pi * hz / p.sampleRate, coeff = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < std::min(count, p.samples.size()); ++i) {
        const double s = sampleAt(p, i) + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return std::sqrt(s1 * s1 + s2 * s2 - coeff * s1 * s2);
}

double dominantFrequency(const Pcm& p) {
    double best = 0, bestHz = 0;
    // The answer is always a grid point, a multiple of 25 Hz from 200 to 8000, or 0 for a silent
    // sound. On equal magnitudes the lower frequency wins.
    for (double hz = 200; hz <= 8000; hz += 25) {
        const double m = magnitudeAt(p, hz, p.samples.size());
        if (m > best) {
            best = m;
            bestHz = hz;
        }
    }
    return bestHz;
}

double spectralCentroid(const Pcm& p) {
    double weighted = 0, total = 0;
    for (double hz = 100; hz <= 10000; hz += 50) {
        const double m = magnitudeAt(p, hz, p.samples.size());
        weighted += m * hz;
        total += m;
    }
    // Dividing by the total magnitude cancels loudness and length, so centroids of different
    // sounds can be compared. A silent sound would give 0 / 0.
    return weighted / total;
}

TEST(SoundCatalogue, NamesAreStableAndAllExpected) {
    std::vector<std::string> names;
    for (auto& [name, make] : soundCatalogue()) names.push_back(name);
    // An assertion that stops the test here, because the loop below indexes kExpected by the
    // catalogue's size.
    ASSERT_EQ(names.size(), std::size(kExpected));
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], kExpected[i].name);
}

TEST(Sounds, AreAudibleUnclippedMonoAndOfTheExpectedLength) {
    for (const Expectation& e : kExpected) {
        SCOPED_TRACE(e.name);
        const Pcm& p = sound(e.name);
        EXPECT_EQ(p.sampleRate, 44100);
        EXPECT_EQ(p.channels, 1);
        EXPECT_GE(p.seconds(), e.minSeconds);
        EXPECT_LE(p.seconds(), e.maxSeconds);
        EXPECT_GT(rmsLevel(p), 0.02);
        EXPECT_GT(peakLevel(p), 0.3);
        EXPECT_LT(peakLevel(p), 0.98);
        double mean = 0;
        // A waveform centred on zero averages out to almost nothing; a constant offset would
        // remain in the mean.
        for (std::int16_t s : p.samples) mean += s / 32767.0;
        EXPECT_LT(std::abs(mean / static_cast<double>(p.samples.size())), 0.02) << "DC offset";
    }
}

TEST(Sounds, OneShotsStartAndEndQuietly) {
    for (const Expectation& e : kExpected) {
        if (e.loop) continue;
        SCOPED_TRACE(e.name);
        const Pcm& p = sound(e.name);
        // The end is held tighter than the start: 0.01 allows a last sample of about 327 out of
        // 32767, while 0.1 allows a first sample of about 3276.
        EXPECT_LT(std::abs(sampleAt(p, p.samples.size() - 1)), 0.01) << "ends on a click";
        EXPECT_LT(std::abs(sampleAt(p, 0)), 0.1) << "starts on a click";
    }
}

TEST(Sounds, ImpactsAreShortAndDecayFast) {
    for (const Expectation& e : kExpected) {
        if (!e.impact) continue;
        SCOPED_TRACE(e.name);
        const Pcm& p = sound(e.name);
        double total = 0, early = 0;
        const std::size_t firstThird = p.samples.size() / 3;
        for (std::size_t i = 0; i < p.samples.size(); ++i) {
            // Squared samples measure energy, so the sign of the wave does not matter.
            const double e2 = sampleAt(p, i) * sampleAt(p, i);
            total += e2;
            if (i < firstThird) early += e2;
        }
        EXPECT_GT(early / total, 0.75) << "energy should sit in the attack";
        double tailPeak = 0;
        // Only the last tenth is scanned. Its peak must stay under a tenth of the sound's overall
        // peak, which makes the limit independent of how loud the sound is.
        for (std::size_t i = p.samples.size() * 9 / 10; i < p.samples.size(); ++i) tailPeak = std::max(tailPeak, std::abs(sampleAt(p, i)));
        EXPECT_LT(tailPeak, 0.1 * peakLevel(p));
    }
}

TEST(Sounds, BallContactsRingWhereABallShould) {
    const double table = dominantFrequency(sound("Sounds/TableBounce"));
    EXPECT_GE(table, 2000.0);
    EXPECT_LE(table, 4500.0);
    // The factor demands a centroid more than 15% higher: if the normal hit sat at 3000 Hz, the
    // high one would have to exceed 3450 Hz.
    EXPECT_GT(spectralCentroid(sound("Sounds/PaddleHitHigh")), spectralCentroid(sound("Sounds/PaddleHit")) * 1.15);
    EXPECT_LT(spectralCentroid(sound("Sounds/FloorBounce")), spectralCentroid(sound("Sounds/TableBounce")));
    EXPECT_LT(spectralCentroid(sound("Sounds/OpponentHit")), spectralCentroid(sound("Sounds/PaddleHit")));
}

TEST(Sounds, BeepsArePitchedAsDesigned) {
    // The tolerance has to absorb the 25 Hz search grid. 880 is not on it, and the nearest point
    // is 875; for 1320 it is 1325.
    EXPECT_NEAR(dominantFrequency(sound("Sounds/CountdownBeep")), 880.0, 25.0);
    EXPECT_NEAR(dominantFrequency(sound("Sounds/CountdownGo")), 1320.0, 25.0);
}

TEST(Sounds, LoopsHaveNoSeam) {
    for (const Expectation& e : kExpected) {
        if (!e.loop) continue;
        SCOPED_TRACE(e.name);
        const Pcm& p = sound(e.name);
        std::vector<double> steps;
        for (std::size_t i = 0; i + 1 < p.samples.size(); ++i) steps.push_back(std::abs(sampleAt(p, i + 1) - sampleAt(p, i)));
        // nth_element puts the 99th-percentile step at its sorted position without sorting the
        // rest. With 100000 steps that is index 99000. Using the percentile rather than the
        // maximum keeps one stray click inside the loop from excusing a click at the seam.
        std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100), steps.end());
        const double typicalLargeStep = steps[steps.size() * 99 / 100];
        const double seam = std::abs(sampleAt(p, 0) - sampleAt(p, p.samples.size() - 1));
        EXPECT_LE(seam, typicalLargeStep);
        // Loud all the way through: no fade-out before the wrap.
        double lastRms = 0;
        // The last twentieth of the loop must keep at least about 0.3 of the whole loop's RMS
        // level.
        const std::size_t tail = p.samples.size() / 20;
        for (std::size_t i = p.samples.size() - tail; i < p.samples.size(); ++i) lastRms += sampleAt(p, i) * sampleAt(p, i);
        EXPECT_GT(std::sqrt(lastRms / static_cast<double>(tail)), rmsLevel(p) * 0.3);
    }
}

TEST(Sounds, GeneratorsAreDeterministic) {
    // make() synthesises afresh while sound() returns the kept copy, so two separate runs are
    // compared sample by sample.
    for (auto& [name, make] : soundCatalogue()) EXPECT_EQ(make().samples, sound(name).samples) << name;
}

TEST(Wav, HeaderDescribesTheSamples) {
    const Pcm& p = sound("Sounds/TableBounce");
    const std::vector<std::uint8_t> wav = encodeWav(p);
    const auto le = [&](std::size_t at, int bytes) {
        std::uint32_t v = 0;
        // Reads little-endian by starting at the highest byte: 44 AC 00 00 becomes 0x0000AC44,
        // which is 44100.
        for (int i = bytes - 1; i >= 0; --i) v = v << 8 | wav[at + static_cast<std::size_t>(i)];
        return v;
    };
    // The fixed offsets below assume a 44-byte header followed by two bytes per sample, so a wrong
    // size must stop the test before they are read.
    ASSERT_EQ(wav.size(), 44 + p.samples.size() * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The RIFF size leaves out the first eight bytes, the tag and the size field itself.
    EXPECT_EQ(le(4, 4), wav.size() - 8);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le(20, 2), 1u);
    EXPECT_EQ(le(22, 2), 1u);
    EXPECT_EQ(le(24, 4), 44100u);
    // Bytes per second: 44100 frames of one 16-bit channel make 88200.
    EXPECT_EQ(le(28, 4), 88200u);
    EXPECT_EQ(le(34, 2), 16u);
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    EXPECT_EQ(le(40, 4), p.samples.size() * 2);
    // Checks every 97th sample. The cast restores the sign: 0xFFFF reads back as -1.
    for (std::size_t i = 0; i < p.samples.size(); i += 97) EXPECT_EQ(static_cast<std::int16_t>(le(44 + 2 * i, 2)), p.samples[i]);
}

TEST(Synth, MakeLoopJoinsTailToHead) {
    synth::Buffer b = synth::makeSilence(1.2);
    synth::Tone t;
    t.duration = 1.2;
    t.frequency = 441;  // not a whole number of cycles in 1 s, so a plain cut would click
    t.attack = 0;
    t.release = 0;
    synth::addTone(b, t);
    // Taken before makeLoop, which shortens this buffer in place. Index 44099 is the last sample
    // of a plain one-second cut.
    const float plainJump = std::abs(b.data[0] - b.data[44099]);
    synth::makeLoop(b, 1.0, 0.1);
    ASSERT_EQ(b.data.size(), 44100u);
    // At 441 Hz a cycle spans 100 samples, so a full-scale sine moves at most about 2 * pi / 100 =
    // 0.063 between neighbours. The limit of 0.07 therefore allows one ordinary step across the
    // join.
    EXPECT_LT(std::abs(b.data[0] - b.data.back()), 0.07f);
    EXPECT_GT(plainJump, 0.0f);
}

TEST(Synth, FiltersPassAndStopWhereTheySay) {
    const auto gainOf = [](synth::Biquad f, double hz) {
        synth::Buffer b = synth::makeSilence(0.5);
        synth::Tone t;
        t.duration = 0.5;
        t.frequency = hz;
        t.amplitude = 1;
        t.attack = 0;
        t.release = 0;
        synth::addTone(b, t);
        f.processAll(b);
        float peak = 0;
        // The input has amplitude 1, so the output peak reads directly as the gain. The first half
        // is skipped to let the filter's start-up transient die away.
        for (std::size_t i = b.data.size() / 2; i < b.data.size(); ++i) peak = std::max(peak, std::abs(b.data[i]));
        return peak;
    };
    EXPECT_GT(gainOf(synth::Biquad::lowPass(1000, 0.707, kSampleRate), 100), 0.95f);
    // Three octaves above the cutoff, a second-order low-pass leaves roughly (1000 / 8000)^2 =
    // 0.016, well under the limit.
    EXPECT_LT(gainOf(synth::Biquad::lowPass(1000, 0.707, kSampleRate), 8000), 0.05f);
    EXPECT_GT(gainOf(synth::Biquad::highPass(1000, 0.707, kSampleRate), 8000), 0.95f);
    EXPECT_LT(gainOf(synth::Biquad::highPass(1000, 0.707, kSampleRate), 100), 0.05f);
    EXPECT_GT(gainOf(synth::Biquad::bandPass(2000, 2, kSampleRate), 2000), 0.9f);
    EXPECT_LT(gainOf(synth::Biquad::bandPass(2000, 2, kSampleRate), 200), 0.1f);
}

}  // namespace
}  // namespace assets
