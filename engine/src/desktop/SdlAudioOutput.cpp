/*
 * Plays audio clips through SDL_mixer, which is loaded at run time, with one voice per id. Each
 * clip is first resampled to the device rate and the wanted pitch, and the result is cached,
 * because the mixer is given raw device frames and does no pitch shifting here. Starting, seeking
 * and pitch or loop changes all go through play_, which halts the old channel and begins a new one
 * at a computed offset. Positions come from the clock rather than from the mixer. endFrame must be
 * called regularly: it frees chunks that have played out and restarts loops that began part-way.
 */
#include "engine/desktop/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "engine/desktop/FramePacer.h"

namespace eng {

namespace {
// Upper limit on sounds heard at once. Beyond it playChannelTimed finds no free channel and the
// voice stays silent.
constexpr int kChannels = 64;

// SDL_mixer (and the codecs it brings, which we never use: every sound is made in code) is
// opened with the device, on the thread that opens it, not at process start.
struct Mixer {
    // These pointers are null until loadMixer binds them, so open() checks error before it calls
    // through them.
    int (*openAudio)(int, Uint16, int, int) = nullptr;
    int (*querySpec)(int*, Uint16*, int*) = nullptr;
    void (*closeAudio)() = nullptr;
    int (*allocateChannels)(int) = nullptr;
    Mix_Chunk* (*quickLoadRaw)(Uint8*, Uint32) = nullptr;
    int (*playChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    int (*volume)(int, int) = nullptr;
    void (*pause)(int) = nullptr;
    void (*resume)(int) = nullptr;
    int (*haltChannel)(int) = nullptr;
    void (*freeChunk)(Mix_Chunk*) = nullptr;
    Mix_Chunk* (*getChunk)(int) = nullptr;
    int (*playing)(int) = nullptr;
    std::string error;  // why it is unusable; empty when loaded
};

Mixer loadMixer() {
    Mixer m;
    SharedLibrary lib;
    // The chain stops at the first library or symbol that fails, and lib.error() is read straight
    // after it.
    const bool ok = lib.open({"libSDL2_mixer-2.0.so.0"}) && lib.bind(m.openAudio, "Mix_OpenAudio") &&
                    lib.bind(m.querySpec, "Mix_QuerySpec") && lib.bind(m.closeAudio, "Mix_CloseAudio") &&
                    lib.bind(m.allocateChannels, "Mix_AllocateChannels") &&
                    lib.bind(m.quickLoadRaw, "Mix_QuickLoad_RAW") &&
                    lib.bind(m.playChannelTimed, "Mix_PlayChannelTimed") && lib.bind(m.volume, "Mix_Volume") &&
                    lib.bind(m.pause, "Mix_Pause") && lib.bind(m.resume, "Mix_Resume") &&
                    lib.bind(m.haltChannel, "Mix_HaltChannel") && lib.bind(m.freeChunk, "Mix_FreeChunk") &&
                    lib.bind(m.getChunk, "Mix_GetChunk") && lib.bind(m.playing, "Mix_Playing");
    if (!ok) m.error = "SDL_mixer could not be loaded: " + lib.error();
    return m;
}

// The first call loads the library, and later calls share that result, including a failure, so a
// failed load is not tried again.
const Mixer& mix() {
    static const Mixer m = loadMixer();
    return m;
}

// Rounds pitch to signed hundredths, so that nearly equal pitches share one converted buffer.
// 1.504 gives 150 and -0.5 gives -50; 0 becomes 1, which keeps the resampling rate above zero, and
// magnitudes over 10 are held at 1000.
int pitchStep(float pitch) {
    int s = static_cast<int>(std::lround(std::fabs(pitch) * 100.0f));
    return std::clamp(s, 1, 1000) * (pitch < 0 ? -1 : 1);
}
}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) return;
    // Voices and draining chunks are released while the mixer is still open, since closing comes
    // after both.
    for (auto& [id, v] : voices_) halt_(v);
    voices_.clear();
    for (const Draining& d : draining_) mix().freeChunk(d.chunk);
    draining_.clear();
    mix().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::open() {
    if (open_) return true;
    if (!mix().error.empty()) {
        Log::error("audio: ", mix().error);
        return false;
    }
    // From here on, each failing path undoes the SDL audio init, and the mixer too once it has
    // been opened.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix().openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int freq = 44100, channels = 2;
    Uint16 format = 0;
    mix().querySpec(&freq, &format, &channels);
    if (format != AUDIO_S16SYS || channels != 2) {
        // We hand SDL_mixer raw stereo 16-bit frames, so any other device format is refused.
        mix().closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may run at another rate than the 44100 asked for, so conversion uses the rate
    // that was reported.
    deviceRate_ = freq;
    mix().allocateChannels(kChannels);
    open_ = true;
    return true;
}

// Returns the clip as stereo 16-bit frames at the device rate, with pitch and direction baked in.
// Chunks point straight into this buffer instead of copying it, so an entry must outlive each
// chunk made from it. The buffer is held by pointer, so the reference stays good as the cache
// grows.
const SdlAudioOutput::Converted& SdlAudioOutput::converted_(const AudioClip& clip, float pitch) {
    const int step = pitchStep(pitch);
    // step + 2048 lies between 1048 and 3048 and so fits in the 12 bits that the shift leaves
    // clear; step and address do not overlap.
    const uint64_t key = (reinterpret_cast<uintptr_t>(&clip) << 12) ^ static_cast<uint64_t>(step + 2048);
    auto it = cache_.find(key);
    if (it != cache_.end()) return *it->second;
    auto conv = std::make_unique<Converted>();
    const size_t frames = clip.frames();
    const int ch = clip.channels();
    const std::vector<float>& in = clip.samples();
    // Source frames consumed per output frame. A 22050 Hz clip at pitch 1 on a 44100 Hz device
    // gives 0.5, so 1000 frames become 2000.
    const double rate = static_cast<double>(clip.sampleRate()) * std::fabs(step / 100.0) / deviceRate_;
    const size_t outFrames = frames > 0 ? static_cast<size_t>(static_cast<double>(frames) / rate) : 0;
    conv->frames.resize(outFrames * 2);
    // A mono clip gives its one channel to both sides; channels past the second are ignored.
    auto sample = [&](size_t f, int c) { return in[f * static_cast<size_t>(ch) + static_cast<size_t>(std::min(c, ch - 1))]; };
    for (size_t o = 0; o < outFrames; ++o) {
        double src = static_cast<double>(o) * rate;
        // Negative pitch reads from the last frame backwards, so offset 0 of the buffer is the
        // clip's end.
        if (step < 0) src = static_cast<double>(frames - 1) - src;
        size_t i0 = std::min(static_cast<size_t>(std::max(0.0, src)), frames - 1);
        size_t i1 = std::min(i0 + 1, frames - 1);
        float t = static_cast<float>(src - std::floor(src));
        for (int c = 0; c < 2; ++c) {
            float v = sample(i0, c) * (1 - t) + sample(i1, c) * t;
            conv->frames[o * 2 + static_cast<size_t>(c)] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        }
    }
    auto& ref = *conv;
    cache_.emplace(key, std::move(conv));
    return ref;
}

// Seconds into the converted buffer's run, in clip time. Started at 1.0 with 2 s elapsed at pitch
// 1.5, it gives 4.0, or 1.0 in a 3 s loop. While paused, the clock is frozen at pausedAt.
double SdlAudioOutput::position_(const Voice& v) const {
    double now = v.state.paused ? v.pausedAt : FramePacer::now();
    double pos = v.startPosition + (now - v.startedAt) * std::fabs(v.state.pitch);
    double len = v.clip->length();
    if (v.state.loop && len > 0) pos = std::fmod(pos, len);
    return pos;
}

void SdlAudioOutput::halt_(Voice& v) {
    // The mixer may have given a finished channel to another voice, so it is halted only if it
    // still holds this chunk.
    if (v.channel >= 0 && mix().getChunk(v.channel) == v.chunk) mix().haltChannel(v.channel);
    if (v.chunk) mix().freeChunk(v.chunk);
    v.chunk = nullptr;
    v.channel = -1;
}

// Starts the voice at the given position, replacing what it was playing. An early return leaves it
// without a chunk and with channel -1, which the other methods accept.
void SdlAudioOutput::play_(Voice& v, double position) {
    halt_(v);
    const Converted& conv = converted_(*v.clip, v.state.pitch);
    const size_t total = conv.frames.size() / 2;
    if (total == 0) return;
    const double len = std::max(1e-6, static_cast<double>(v.clip->length()));
    // Scales clip time to buffer frames: 0.5 s into a 2 s clip with 88200 frames is frame 22050.
    // At or past the end, a loop starts over and a one-shot plays nothing.
    size_t offset = static_cast<size_t>(std::clamp(position / len, 0.0, 1.0) * static_cast<double>(total));
    if (offset >= total) offset = v.state.loop ? 0 : total;
    if (offset >= total) return;
    auto* data = reinterpret_cast<Uint8*>(const_cast<int16_t*>(conv.frames.data() + offset * 2));
    v.chunk = mix().quickLoadRaw(data, static_cast<Uint32>((total - offset) * 4));
    if (!v.chunk) return;
    // The mixer can repeat only the whole chunk. A loop that starts part-way therefore plays its
    // tail once, and endFrame then restarts it from frame 0 with endless repeats.
    v.loopFromStartPending = v.state.loop && offset > 0;
    int loops = v.state.loop && offset == 0 ? -1 : 0;
    v.channel = mix().playChannelTimed(-1, v.chunk, loops, -1);
    if (v.channel < 0) {
        mix().freeChunk(v.chunk);
        v.chunk = nullptr;
        return;
    }
    mix().volume(v.channel, static_cast<int>(std::lround(std::clamp(v.state.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (v.state.paused) mix().pause(v.channel);
    v.startedAt = FramePacer::now();
    v.pausedAt = v.startedAt;
    v.startPosition = position;
}

void SdlAudioOutput::startVoice(VoiceId id, const AudioClip& clip, double positionSeconds, const VoiceState& state) {
    if (!open_) return;
    auto it = voices_.find(id);
    if (it != voices_.end()) halt_(it->second);
    Voice& v = voices_[id];
    // The voice keeps a pointer to the clip, so the clip must stay alive for as long as the voice
    // does.
    v = Voice{&clip, state, -1, nullptr, 0, 0, 0, false};
    play_(v, positionSeconds);
}

void SdlAudioOutput::updateVoice(VoiceId id, const VoiceState& state) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    const VoiceState old = v.state;
    // Read before the state changes, because the time elapsed so far ran at the old pitch and
    // pause setting.
    const double pos = position_(v);
    // Pitch is baked into the buffer and looping into the play call, so a change to either needs a
    // restart. Gain and pause can be changed on the running channel.
    if (pitchStep(old.pitch) != pitchStep(state.pitch) || old.loop != state.loop) {
        v.state = state;
        play_(v, pos);
        return;
    }
    v.state = state;
    if (v.channel < 0 || mix().getChunk(v.channel) != v.chunk) return;
    mix().volume(v.channel, static_cast<int>(std::lround(std::clamp(state.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (state.paused && !old.paused) {
        mix().pause(v.channel);
        v.pausedAt = FramePacer::now();
    } else if (!state.paused && old.paused) {
        mix().resume(v.channel);
        // Moves the start forward by the length of the pause, so the silent time does not count as
        // playback.
        v.startedAt += FramePacer::now() - v.pausedAt;
    }
}

void SdlAudioOutput::seekVoice(VoiceId id, double positionSeconds) {
    auto it = voices_.find(id);
    if (it != voices_.end()) play_(it->second, positionSeconds);
}

void SdlAudioOutput::stopVoice(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    halt_(it->second);
    voices_.erase(it);
}

// Unlike stopVoice, this lets a chunk that is still sounding play on after the voice is gone.
// Ownership of the chunk passes to draining_, and halt_ then finds nothing to release. A paused
// voice, or one waiting for its loop restart, is cut at once.
void SdlAudioOutput::endVoice(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    if (v.chunk && !v.state.paused && !v.loopFromStartPending && mix().getChunk(v.channel) == v.chunk &&
        mix().playing(v.channel)) {
        draining_.push_back({v.channel, v.chunk});
        v.chunk = nullptr;
        v.channel = -1;
    }
    halt_(v);
    voices_.erase(it);
}

void SdlAudioOutput::endFrame() {
    // Mix_FreeChunk would halt a channel still playing the chunk, so only finished ones go.
    std::erase_if(draining_, [](const Draining& d) {
        // A channel that now holds another chunk has been reused, which means this one has
        // finished.
        if (mix().getChunk(d.channel) == d.chunk && mix().playing(d.channel)) return false;
        mix().freeChunk(d.chunk);
        return true;
    });
    for (auto& [id, v] : voices_) {
        if (!v.loopFromStartPending || v.state.paused) continue;
        // The tail is still playing; the restart waits until its channel stops or is taken by
        // another sound.
        if (v.channel >= 0 && mix().getChunk(v.channel) == v.chunk && mix().playing(v.channel)) continue;
        v.loopFromStartPending = false;
        play_(v, 0.0);
    }
}

}  // namespace eng
