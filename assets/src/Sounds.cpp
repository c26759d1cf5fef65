/*
 * Synthesises the game's sound effects and music from tones, decaying modes and filtered noise.
 * Each recipe layers its parts in a float buffer, filters or fades them, and ends in finish, which
 * sets the peak and converts to PCM; amplitudes inside a recipe therefore only balance its parts
 * against each other. Songs go through renderSong, which lays notes on separate buses that wrap
 * around the loop. Random parts draw from generators with fixed seeds, so adding or reordering a
 * draw changes what follows it. soundCatalogue pairs names with the functions that render them.
 */
#include "assets/Sounds.h"

#include <algorithm>
#include <cmath>

#include "assets/Random.h"

namespace assets {

namespace {

using synth::Biquad;
using synth::Buffer;
using synth::Tone;
using synth::Wave;

// Note 69 is 440 Hz and 12 notes double the frequency, so 57 is 220 Hz.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Short filtered noise burst mixed into `dst`; the crack at the start of
// every impact and the grain of claps and syllables.
void addNoiseBurst(Buffer& dst, double start, double duration, double amplitude, double decay, const Biquad& filter,
                   std::uint64_t seed, bool wrap = false) {
    // The burst gets its own buffer so that the filter touches nothing already in dst. Its ringing
    // is cut where the burst ends.
    Buffer b = synth::makeSilence(duration, dst.sampleRate);
    Tone t;
    t.duration = duration;
    t.wave = Wave::Noise;
    t.amplitude = amplitude;
    t.attack = 0.0005;
    t.decay = decay;
    // Capped at 30 percent of the length so that a very short burst keeps its body: 6 ms gets a
    // 1.8 ms release.
    t.release = std::min(0.004, duration * 0.3);
    t.seed = seed;
    synth::addTone(b, t);
    // Works on a copy, so the caller's filter keeps its state.
    Biquad f = filter;
    f.processAll(b);
    synth::mixInto(dst, b, start, 1.0, wrap);
}

// Filters a loop as if it had always been playing: the first pass only
// settles the filter state on the loop's own tail.
void filterLooped(Buffer& b, Biquad f) {
    // The output is dropped; only f's history matters, and it carries over into processAll. Reset
    // it between the passes and the loop point would click.
    for (float s : b.data) f.process(s);
    f.processAll(b);
}

// Recipe for one knock: a few ringing modes plus a short noise crack. Times are in seconds, and
// each mode's decay is its time to fall to 1/e.
struct Impact {
    double duration;
    struct Mode {
        double hz, amplitude, decay;
    };
    std::vector<Mode> modes;
    // The cutoff belongs to a high pass or a low pass, as crackHighPass chooses.
    double crackAmplitude, crackDecay, crackCutoff;
    bool crackHighPass;
    std::uint64_t seed;
};

// pitch scales the modes only; the crack keeps its colour.
Buffer renderImpact(const Impact& impact, double pitch) {
    Buffer b = synth::makeSilence(impact.duration);
    const Biquad crackFilter = impact.crackHighPass ? Biquad::highPass(impact.crackCutoff, 0.7, kSampleRate)
                                                    : Biquad::lowPass(impact.crackCutoff, 0.7, kSampleRate);
    addNoiseBurst(b, 0.0, 0.006, impact.crackAmplitude, impact.crackDecay, crackFilter, impact.seed);
    // The modes start 0.3 ms late, just as the fade-in reaches full level.
    for (const Impact::Mode& m : impact.modes) synth::addMode(b, 0.0003, m.hz * pitch, m.amplitude, m.decay);
    // The fade-out takes at most 15 percent of the sound: 7.5 ms of 50 ms, but 8 ms of 65 ms.
    synth::applyFades(b, 0.0003, std::min(0.008, impact.duration * 0.15));
    return b;
}

// Shared by the player's and the opponent's hit, so a change here alters both.
const Impact kPaddleImpact{0.065,
                           {{1500, 0.5, 0.009}, {2900, 0.35, 0.005}, {800, 0.25, 0.012}, {4200, 0.15, 0.003}},
                           0.5, 0.0012, 6000, false, 0xBA7};

// Takes the buffer by value and scales the copy. With peak 0.8 the loudest sample becomes 26214.
Pcm finish(Buffer b, double peak) {
    synth::normalise(b, peak);
    return synth::toPcm(b);
}

// bars may exceed the number of chords, which then repeat. Every chord needs at least one note, as
// the first one gives the bass.
struct Song {
    double bpm;
    int bars;
    std::vector<std::vector<int>> chords;  // midi notes per bar, lowest first
    int style;                              // 0 menu, 1 match, 2 practice
    std::uint64_t seed;
};

// Renders one loop in 4/4. At 120 bpm a beat is 0.5 s, so four bars last 8 s. Notes and drums are
// laid with wrap, so a tail past the last bar sounds over the first and the loop has no seam.
Buffer renderSong(const Song& song) {
    const double beat = 60.0 / song.bpm;
    const double length = beat * 4.0 * song.bars;
    Buffer mixBus = synth::makeSilence(length);
    // Separate buses let bass and pad be filtered alone and each part get its own mix gain.
    Buffer bass = synth::makeSilence(length), keys = synth::makeSilence(length), pad = synth::makeSilence(length);
    Buffer drums = synth::makeSilence(length);
    // The drums' noise and the match's melody share this generator, so one more hat changes every
    // later hit and note pick.
    Rng rng(song.seed);

    // Lays one note on a bus with wrap. pulse matters to square waves only.
    const auto note = [](Buffer& dst, double start, double dur, double hz, double amp, Wave w, double attack,
                         double decay, double release, double pulse = 0.5) {
        Tone t;
        t.start = start;
        t.duration = dur;
        t.frequency = hz;
        t.amplitude = amp;
        t.wave = w;
        t.attack = attack;
        t.decay = decay;
        t.release = release;
        t.pulseWidth = pulse;
        synth::addTone(dst, t, true);
    };
    // The drop from 130 to 42 Hz within 0.22 s gives the thump.
    const auto kick = [&](double at) {
        Tone t;
        t.start = at;
        t.duration = 0.22;
        t.frequency = 130;
        t.frequencyEnd = 42;
        t.amplitude = 0.9;
        t.attack = 0.001;
        t.decay = 0.07;
        t.release = 0.03;
        synth::addTone(drums, t, true);
    };
    // Noise around 2 kHz for the rattle, with a short 190 Hz tone at half its level as the body.
    const auto snare = [&](double at, double amp) {
        addNoiseBurst(drums, at, 0.18, amp, 0.05, Biquad::bandPass(2000, 0.8, kSampleRate), rng.nextU64(), true);
        note(drums, at, 0.08, 190, amp * 0.5, Wave::Sine, 0.001, 0.03, 0.02);
    };
    const auto hat = [&](double at, double amp) {
        addNoiseBurst(drums, at, 0.05, amp, 0.012, Biquad::highPass(7000, 0.7, kSampleRate), rng.nextU64(), true);
    };

    for (int bar = 0; bar < song.bars; ++bar) {
        const std::vector<int>& chord = song.chords[static_cast<std::size_t>(bar) % song.chords.size()];
        const double barStart = bar * 4.0 * beat;
        // An octave below the chord's lowest note. The basses mostly halve it again: chord note 57
        // gives a root of 110 Hz and a bass at 55 Hz.
        const double root = midiHz(chord[0] - 12);
        switch (song.style) {
            case 0:  // menu: warm pad, gentle arpeggio, soft pulse
                // Each chord note sounds twice, 0.3 percent flat and sharp, so the pair beats
                // slowly: about 1.3 times a second at 220 Hz. The extra 0.3 s overlaps the next
                // chord.
                for (std::size_t i = 0; i < chord.size(); ++i)
                    for (double detune : {0.997, 1.003})
                        note(pad, barStart, 4.0 * beat + 0.3, midiHz(chord[i]) * detune, 0.12, Wave::Saw, 0.6, 0.0, 0.8);
                // Eighth notes walk up the chord an octave higher; a four-note chord is run
                // through twice a bar.
                for (int e = 0; e < 8; ++e)
                    note(keys, barStart + e * beat * 0.5, beat * 0.9, midiHz(chord[static_cast<std::size_t>(e) % chord.size()] + 12),
                         0.22, Wave::Triangle, 0.004, 0.18, 0.1);
                for (int q = 0; q < 4; q += 2) note(bass, barStart + q * beat, beat * 1.6, root * 0.5, 0.5, Wave::Sine, 0.01, 0.5, 0.1);
                // Hats fall between the beats.
                for (int q = 0; q < 4; ++q) hat(barStart + (q + 0.5) * beat, 0.12);
                // Every second bar gets an extra kick half a beat before the next bar.
                if (bar % 2 == 1) kick(barStart + 3.5 * beat);
                kick(barStart);
                break;
            case 1:  // match: driving chiptune
                for (int q = 0; q < 4; ++q) {
                    kick(barStart + q * beat);
                    if (q % 2 == 1) snare(barStart + q * beat, 0.5);
                }
                for (int e = 0; e < 8; ++e) {
                    // A quarter beat after each eighth, so the hats fill the gaps between the bass
                    // notes.
                    hat(barStart + e * beat * 0.5 + beat * 0.25, 0.18);
                    // The bass jumps between two octaves, low on the even eighths and high on the
                    // odd.
                    note(bass, barStart + e * beat * 0.5, beat * 0.45, root * (e % 2 ? 1.0 : 0.5), 0.35, Wave::Square, 0.002,
                         0.12, 0.03, 0.25);
                }
                // Sixteenths over a three-note chord: the pattern repeats every three steps and
                // shifts against the beat until the bar restarts it.
                for (int s = 0; s < 16; ++s)
                    note(keys, barStart + s * beat * 0.25, beat * 0.22, midiHz(chord[static_cast<std::size_t>(s) % chord.size()] + 12),
                         0.12, Wave::Square, 0.001, 0.05, 0.02, 0.125);
                // A random melody of chord notes two octaves up. About 30 percent of the eighths
                // rest, and about 30 percent of the notes last two eighths, which may overlap the
                // next. At 120 bpm that is 0.23 or 0.48 s.
                for (int e = 0; e < 8; ++e) {
                    if (rng.chance(0.3)) continue;
                    const int pick = chord[static_cast<std::size_t>(rng.below(static_cast<int>(chord.size())))];
                    const int len = rng.chance(0.3) ? 2 : 1;
                    note(pad, barStart + e * beat * 0.5, beat * 0.5 * len - 0.02, midiHz(pick + 24), 0.14, Wave::Square,
                         0.003, 0.25, 0.04, 0.5);
                }
                break;
            default:  // practice: syncopated, bright
                for (double at : {0.0, 1.5, 2.0}) kick(barStart + at * beat);
                snare(barStart + beat, 0.4);
                snare(barStart + 3.0 * beat, 0.4);
                // The louder hat is the third sixteenth of each beat, which is the offbeat.
                for (int s = 0; s < 16; ++s) hat(barStart + s * beat * 0.25, s % 4 == 2 ? 0.16 : 0.07);
                for (double at : {0.0, 0.75, 1.5, 2.5, 3.0, 3.5})
                    note(bass, barStart + at * beat, beat * 0.4, root * (at == 2.5 ? 1.0 : 0.5), 0.4, Wave::Saw, 0.003, 0.15,
                         0.03);
                // Leaves out eighths 2 and 5, so the chords fall into groups of 3, 3 and 2.
                for (int e = 0; e < 8; ++e)
                    if (e % 3 != 2)
                        for (int n : chord)
                            note(keys, barStart + e * beat * 0.5, beat * 0.3, midiHz(n + 12), 0.08, Wave::Triangle, 0.002,
                                 0.09, 0.03);
                break;
        }
    }
    // Filtering waits until all bars are laid, since wrapped tails change the start of the buffer
    // until then. Style 2 writes nothing to the pad, so that bus stays silent.
    filterLooped(bass, Biquad::lowPass(song.style == 1 ? 1400 : 900, 0.9, kSampleRate));
    filterLooped(pad, Biquad::lowPass(song.style == 0 ? 1300 : 5000, 0.7, kSampleRate));
    synth::mixInto(mixBus, bass, 0, 1.0);
    synth::mixInto(mixBus, keys, 0, 0.9);
    synth::mixInto(mixBus, pad, 0, song.style == 0 ? 0.8 : 1.0);
    synth::mixInto(mixBus, drums, 0, song.style == 0 ? 0.6 : 0.8);
    return mixBus;
}

}  // namespace

// Bright modes and a high-passed crack make it hard and short.
Pcm makeTableBounce() {
    const Impact table{0.05,
                       {{2650, 0.5, 0.006}, {4100, 0.3, 0.004}, {1350, 0.25, 0.009}, {180, 0.15, 0.012}},
                       0.6, 0.0006, 2000, true, 0x7AB};
    return finish(renderImpact(table, 1.0), 0.8);
}

// The high variant moves each mode up by 1.35, so the 1500 Hz mode rings at 2025 Hz.
Pcm makePaddleHit(bool high) { return finish(renderImpact(kPaddleImpact, high ? 1.35 : 1.0), 0.8); }

// The paddle hit heard from across the table: slightly lower, with the treble taken off.
Pcm makeOpponentHit() {
    Buffer dry = renderImpact(kPaddleImpact, 0.95);
    Biquad::lowPass(3500, 0.7, kSampleRate).processAll(dry);
    // Early reflections from the far end of the hall.
    Buffer wet = synth::makeSilence(0.1);
    // The direct sound, then echoes 12 and 23 ms later at a quarter and an eighth or so of its
    // level. The last ends at 88 ms, within the 100 ms buffer.
    synth::mixInto(wet, dry, 0.0, 1.0);
    synth::mixInto(wet, dry, 0.012, 0.25);
    synth::mixInto(wet, dry, 0.023, 0.12);
    synth::applyFades(wet, 0.0, 0.01);
    return finish(wet, 0.6);
}

Pcm makeFloorBounce() {
    // Lower modes and a low-passed crack make it duller than the table.
    const Impact floor{0.09,
                       {{950, 0.4, 0.010}, {1900, 0.25, 0.006}, {140, 0.4, 0.018}, {3100, 0.08, 0.003}},
                       0.35, 0.001, 3000, false, 0xF100};
    return finish(renderImpact(floor, 1.0), 0.7);
}

Pcm makeScoreChime() {
    Buffer b = synth::makeSilence(0.9);
    // Each row is frequency ratio, amplitude and decay. The higher partials die sooner, and ratios
    // such as 2.76 are not whole numbers, which gives the ring of a bell.
    const double partials[][3] = {{1.0, 1.0, 0.35}, {2.0, 0.5, 0.2}, {2.76, 0.3, 0.12}, {5.4, 0.15, 0.06}};
    // The second note enters after 0.12 s while the first still rings.
    for (auto [start, hz] : {std::pair{0.0, 1318.5}, std::pair{0.12, 1760.0}})
        for (const auto& p : partials) synth::addMode(b, start, hz * p[0], p[1], p[2]);
    synth::applyFades(b, 0.001, 0.08);
    return finish(b, 0.75);
}

Pcm makeButtonClick(bool soft) {
    // The soft click is one tone sliding down from 700 to 480 Hz; the other adds a 3 kHz mode to a
    // square wave for a sharper edge.
    if (soft) {
        Buffer b = synth::makeSilence(0.045);
        Tone t;
        t.duration = 0.045;
        t.frequency = 700;
        t.frequencyEnd = 480;
        t.amplitude = 0.8;
        t.attack = 0.001;
        t.decay = 0.008;
        t.release = 0.01;
        synth::addTone(b, t);
        return finish(b, 0.5);
    }
    Buffer b = synth::makeSilence(0.03);
    Tone t;
    t.duration = 0.03;
    t.frequency = 1200;
    t.wave = Wave::Square;
    t.amplitude = 0.6;
    t.attack = 0.0005;
    t.decay = 0.004;
    t.release = 0.005;
    synth::addTone(b, t);
    synth::addMode(b, 0.0, 3000, 0.4, 0.002);
    Biquad::lowPass(6000, 0.7, kSampleRate).processAll(b);
    return finish(b, 0.7);
}

namespace {
// Returned without finish so that makeCountdown321 can mix several and scale them together. The go
// tone is longer and a fifth higher, 1320 against 880 Hz.
Buffer countdownTone(bool go) {
    const double length = go ? 0.5 : 0.25, hz = go ? 1320 : 880;
    Buffer b = synth::makeSilence(length);
    // The fundamental with weak second and third harmonics.
    for (auto [mult, amp] : {std::pair{1.0, 0.6}, std::pair{2.0, 0.12}, std::pair{3.0, 0.05}}) {
        Tone t;
        t.duration = length;
        t.frequency = hz * mult;
        t.amplitude = amp;
        t.attack = 0.005;
        t.release = go ? 0.15 : 0.04;
        synth::addTone(b, t);
    }
    return b;
}
}  // namespace

Pcm makeCountdownBeep(bool go) { return finish(countdownTone(go), 0.7); }

Pcm makeCountdown321() {
    Buffer b = synth::makeSilence(3.5);
    // The digit is also the start time in seconds: beeps at 0, 1 and 2, then the go tone from 3.0
    // to 3.5, the buffer's end.
    for (int digit = 0; digit < 3; ++digit) synth::mixInto(b, countdownTone(false), digit, 1.0);
    synth::mixInto(b, countdownTone(true), 3.0, 1.0);
    return finish(b, 0.7);
}

Pcm makeClockTick() {
    Buffer b = synth::makeSilence(0.06);
    // A narrow band of noise gives the click its wooden edge; the three modes below add its ring.
    addNoiseBurst(b, 0.0, 0.01, 0.6, 0.0015, Biquad::bandPass(3200, 4, kSampleRate), 0x71C);
    synth::addMode(b, 0.0002, 1900, 0.4, 0.003);
    synth::addMode(b, 0.0002, 5200, 0.2, 0.0015);
    synth::addMode(b, 0.0002, 600, 0.2, 0.006);
    synth::applyFades(b, 0.0002, 0.01);
    return finish(b, 0.6);
}

Pcm makeFiveSecondsAlarm() {
    Buffer b = synth::makeSilence(5.0);
    // Adds to b and can be called for overlapping times; the filter then runs once over the whole
    // alarm.
    const auto beep = [&](double start, double dur, double hz) {
        Tone t;
        t.start = start;
        t.duration = dur;
        t.frequency = hz;
        t.wave = Wave::Square;
        t.amplitude = 0.4;
        t.attack = 0.003;
        t.release = 0.02;
        synth::addTone(b, t);
    };
    // Two beeps in each of the first four seconds, 50 ms apart, then one long, higher beep in the
    // fifth.
    for (int k = 0; k < 4; ++k) {
        beep(k, 0.1, 1046.5);
        beep(k + 0.15, 0.1, 1046.5);
    }
    beep(4.0, 0.7, 1396.9);
    Biquad::lowPass(5000, 0.7, kSampleRate).processAll(b);
    return finish(b, 0.7);
}

Pcm makeAirHorn() {
    Buffer b = synth::makeSilence(1.4);
    // Three saws sound as a chord; the slight vibrato keeps it from being static.
    for (double hz : {311.1, 370.0, 466.2}) {
        Tone t;
        t.duration = 1.4;
        t.frequency = hz;
        t.wave = Wave::Saw;
        t.amplitude = 0.3;
        t.attack = 0.04;
        t.release = 0.2;
        t.vibratoHz = 5.5;
        t.vibratoDepth = 0.003;
        synth::addTone(b, t);
    }
    Biquad::lowPass(2500, 0.8, kSampleRate).processAll(b);
    // tanh bends more the louder its input, so the level is fixed first. At 0.6 and drive 2 the
    // peaks come out near 0.86.
    synth::normalise(b, 0.6);
    synth::saturate(b, 2.0);
    return finish(b, 0.85);
}

// Renders 8.5 s; makeLoop blends the last 0.5 s into the start and leaves an 8 s loop.
Pcm makeCrowdAmbience() {
    constexpr double kLength = 8.0, kFade = 0.5;
    Buffer b = synth::makeSilence(kLength + kFade);
    Rng rng(0xC20DA);
    // Broad murmur with a slow swell.
    Buffer murmur = synth::makeSilence(kLength + kFade);
    for (float& s : murmur.data) s = rng.bipolar() * 0.5f;
    Biquad::bandPass(550, 0.6, kSampleRate).processAll(murmur);
    Biquad::lowPass(2500, 0.7, kSampleRate).processAll(murmur);
    for (std::size_t i = 0; i < murmur.data.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The two slow sines move the level between 0.6 and 1.
        murmur.data[i] *= static_cast<float>(0.8 + 0.12 * std::sin(0.8 * t) + 0.08 * std::sin(1.9 * t + 1.0));
    }
    synth::mixInto(b, murmur, 0, 1.0);
    // Voices: short formant-filtered syllables scattered in time.
    for (int i = 0; i < 260; ++i) {
        // The latest start is 8.2 s and the longest syllable 0.28 s, so none is cut by the
        // buffer's end.
        const double at = rng.nextDouble() * (kLength + kFade - 0.3);
        const double dur = 0.08 + rng.nextDouble() * 0.2;
        addNoiseBurst(b, at, dur, 0.25 + 0.35 * rng.nextDouble(), dur * 0.6,
                      Biquad::bandPass(400 + 1100 * rng.nextDouble(), 6, kSampleRate), rng.nextU64());
    }
    synth::makeLoop(b, kLength, kFade);
    return finish(b, 0.5);
}

Pcm makeCrowdCheer() {
    constexpr double kLength = 3.0;
    Buffer b = synth::makeSilence(kLength);
    Rng rng(0xC4EE2);
    Buffer roar = synth::makeSilence(kLength);
    for (float& s : roar.data) s = rng.bipolar();
    Buffer shaped = synth::makeSilence(kLength);
    for (double formant : {700.0, 1200.0, 2500.0}) {
        // Each band filters its own copy of the same noise, so the bands act side by side, not one
        // after the other.
        Buffer band = roar;
        Biquad::bandPass(formant, 1.5, kSampleRate).processAll(band);
        synth::mixInto(shaped, band, 0, formant > 2000 ? 0.4 : 1.0);
    }
    for (std::size_t i = 0; i < shaped.data.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Rises for 0.25 s, holds until 1.6 s, then falls to 1/e every 0.45 s.
        const double env = t < 0.25 ? t / 0.25 : (t < 1.6 ? 1.0 : std::exp(-(t - 1.6) / 0.45));
        shaped.data[i] *= static_cast<float>(env);
    }
    synth::mixInto(b, shaped, 0, 1.0);
    // Voices rising in pitch, the "hey!" of the crowd.
    for (int i = 0; i < 14; ++i) {
        Tone t;
        t.start = 0.05 + rng.nextDouble() * 0.4;
        t.duration = 1.2 + rng.nextDouble() * 0.8;
        t.frequency = 180 + rng.nextDouble() * 170;
        // The pitch climbs by 15 to 35 percent: a voice at 200 Hz ends between 230 and 270.
        t.frequencyEnd = t.frequency * (1.15 + 0.2 * rng.nextDouble());
        t.wave = Wave::Saw;
        t.amplitude = 0.05;
        t.attack = 0.15;
        t.release = 0.5;
        t.vibratoHz = 4 + rng.nextDouble() * 3;
        t.vibratoDepth = 0.01;
        // A buffer per voice lets the low pass dull it without touching the roar already in b.
        Buffer v = synth::makeSilence(kLength);
        synth::addTone(v, t);
        Biquad::lowPass(1100, 0.7, kSampleRate).processAll(v);
        synth::mixInto(b, v, 0, 1.0);
    }
    // Claps: 20 ms bursts scattered from 0.2 to 2.5 s, each with its own pitch, level and seed.
    for (int i = 0; i < 70; ++i)
        addNoiseBurst(b, 0.2 + rng.nextDouble() * 2.3, 0.02, 0.5 + 0.4 * rng.nextDouble(), 0.004,
                      Biquad::bandPass(1500 + 1000 * rng.nextDouble(), 1.2, kSampleRate), rng.nextU64());
    // Three whistle-like tones about half a second apart, each rising by a quarter.
    for (int i = 0; i < 3; ++i) {
        Tone t;
        t.start = 0.3 + 0.5 * i + rng.nextDouble() * 0.2;
        t.duration = 0.45;
        t.frequency = 2200 + rng.nextDouble() * 300;
        t.frequencyEnd = t.frequency * 1.25;
        t.amplitude = 0.12;
        t.attack = 0.03;
        t.release = 0.1;
        t.vibratoHz = 9;
        t.vibratoDepth = 0.01;
        synth::addTone(b, t);
    }
    synth::applyFades(b, 0.01, 0.3);
    return finish(b, 0.85);
}

Pcm makeFireWhoosh() {
    constexpr double kLength = 0.8;
    Buffer b = synth::makeSilence(kLength);
    Rng rng(0xF1AE);
    Biquad sweep = Biquad::bandPass(300, 2, kSampleRate);
    constexpr std::size_t kBlock = 256;
    for (std::size_t i = 0; i < b.data.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The band climbs from 300 to 2800 Hz in the first 0.5 s and stays there. New coefficients
        // cost a sine and a cosine, so they are made once per block; retune keeps the history, so
        // no block edge clicks.
        if (i % kBlock == 0) sweep.retune(Biquad::bandPass(300 + 2500 * std::sin(std::min(1.0, t / 0.5) * 1.5708), 2, kSampleRate));
        const double env = t < 0.15 ? t / 0.15 : std::exp(-(t - 0.15) / 0.2);
        b.data[i] = static_cast<float>(sweep.process(rng.bipolar()) * env);
    }
    // A low rumble under the hiss, then small crackles between 0.1 and 0.7 s.
    synth::addMode(b, 0.0, 80, 0.3, 0.2);
    for (int i = 0; i < 25; ++i)
        addNoiseBurst(b, 0.1 + rng.nextDouble() * 0.6, 0.004, 0.3, 0.001, Biquad::highPass(3000, 0.7, kSampleRate), rng.nextU64());
    synth::applyFades(b, 0.002, 0.05);
    return finish(b, 0.7);
}

Pcm makeMusicLoop(int index) {
    // Fields in order: bpm, bars, chords, style, seed. The table is built on the first call and
    // kept.
    static const Song kSongs[] = {
        {96, 4, {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}}, 0, 0x3E1},
        {120, 4, {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}, 1, 0x3A7C},
        {105, 4, {{62, 65, 69}, {58, 62, 65}, {53, 57, 60}, {60, 64, 67}}, 2, 0x9AC},
    };
    // Wraps any index into 0 to 2: 3 gives 0 and -1 gives 2.
    const int which = ((index % 3) + 3) % 3;
    // The menu's song plays at a fifth of full volume; the match's and the practice's come up
    // to full under the strokes, so they are mixed quieter here to leave the ball on top.
    return finish(renderSong(kSongs[which]), which == 0 ? 0.8 : 0.4);
}

// Nothing is rendered here; each sound is made when its function is called, anew each time. The
// lambdas fix the arguments, so one maker can serve several names.
std::vector<std::pair<std::string, std::function<Pcm()>>> soundCatalogue() {
    return {
        {"Sounds/TableBounce", [] { return makeTableBounce(); }},
        {"Sounds/PaddleHit", [] { return makePaddleHit(false); }},
        {"Sounds/PaddleHitHigh", [] { return makePaddleHit(true); }},
        {"Sounds/OpponentHit", [] { return makeOpponentHit(); }},
        {"Sounds/FloorBounce", [] { return makeFloorBounce(); }},
        {"Sounds/ScoreChime", [] { return makeScoreChime(); }},
        {"Sounds/ButtonClick", [] { return makeButtonClick(false); }},
        {"Sounds/ButtonClickSoft", [] { return makeButtonClick(true); }},
        {"Sounds/CountdownBeep", [] { return makeCountdownBeep(false); }},
        {"Sounds/CountdownGo", [] { return makeCountdownBeep(true); }},
        {"Sounds/Countdown321", [] { return makeCountdown321(); }},
        {"Sounds/ClockTick", [] { return makeClockTick(); }},
        {"Sounds/FiveSecondsAlarm", [] { return makeFiveSecondsAlarm(); }},
        {"Sounds/AirHorn", [] { return makeAirHorn(); }},
        {"Sounds/CrowdAmbience", [] { return makeCrowdAmbience(); }},
        {"Sounds/CrowdCheer", [] { return makeCrowdCheer(); }},
        {"Sounds/FireWhoosh", [] { return makeFireWhoosh(); }},
        {"Sounds/Music_Menu", [] { return makeMusicLoop(0); }},
        {"Sounds/Music_Match", [] { return makeMusicLoop(1); }},
        {"Sounds/Music_Practice", [] { return makeMusicLoop(2); }},
    };
}

}  // namespace assets
