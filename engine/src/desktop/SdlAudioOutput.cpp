#include "engine/desktop/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/desktop/FramePacer.h"

namespace eng {

namespace {
constexpr int kChannels = 64;
int pitchStep(float pitch) {
    int s = static_cast<int>(std::lround(std::fabs(pitch) * 100.0f));
    return std::clamp(s, 1, 1000) * (pitch < 0 ? -1 : 1);
}
}  // namespace

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) return;
    for (auto& [id, v] : voices_) halt_(v);
    voices_.clear();
    for (const Draining& d : draining_) Mix_FreeChunk(d.chunk);
    draining_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioOutput::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int freq = 44100, channels = 2;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    if (format != AUDIO_S16SYS || channels != 2) {
        // We hand SDL_mixer raw stereo 16-bit frames, so any other device format is refused.
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    deviceRate_ = freq;
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

const SdlAudioOutput::Converted& SdlAudioOutput::converted_(const AudioClip& clip, float pitch) {
    const int step = pitchStep(pitch);
    const uint64_t key = (reinterpret_cast<uintptr_t>(&clip) << 12) ^ static_cast<uint64_t>(step + 2048);
    auto it = cache_.find(key);
    if (it != cache_.end()) return *it->second;
    auto conv = std::make_unique<Converted>();
    const size_t frames = clip.frames();
    const int ch = clip.channels();
    const std::vector<float>& in = clip.samples();
    const double rate = static_cast<double>(clip.sampleRate()) * std::fabs(step / 100.0) / deviceRate_;
    const size_t outFrames = frames > 0 ? static_cast<size_t>(static_cast<double>(frames) / rate) : 0;
    conv->frames.resize(outFrames * 2);
    auto sample = [&](size_t f, int c) { return in[f * static_cast<size_t>(ch) + static_cast<size_t>(std::min(c, ch - 1))]; };
    for (size_t o = 0; o < outFrames; ++o) {
        double src = static_cast<double>(o) * rate;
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

double SdlAudioOutput::position_(const Voice& v) const {
    double now = v.state.paused ? v.pausedAt : FramePacer::now();
    double pos = v.startPosition + (now - v.startedAt) * std::fabs(v.state.pitch);
    double len = v.clip->length();
    if (v.state.loop && len > 0) pos = std::fmod(pos, len);
    return pos;
}

void SdlAudioOutput::halt_(Voice& v) {
    if (v.channel >= 0 && Mix_GetChunk(v.channel) == v.chunk) Mix_HaltChannel(v.channel);
    if (v.chunk) Mix_FreeChunk(v.chunk);
    v.chunk = nullptr;
    v.channel = -1;
}

void SdlAudioOutput::play_(Voice& v, double position) {
    halt_(v);
    const Converted& conv = converted_(*v.clip, v.state.pitch);
    const size_t total = conv.frames.size() / 2;
    if (total == 0) return;
    const double len = std::max(1e-6, static_cast<double>(v.clip->length()));
    size_t offset = static_cast<size_t>(std::clamp(position / len, 0.0, 1.0) * static_cast<double>(total));
    if (offset >= total) offset = v.state.loop ? 0 : total;
    if (offset >= total) return;
    auto* data = reinterpret_cast<Uint8*>(const_cast<int16_t*>(conv.frames.data() + offset * 2));
    v.chunk = Mix_QuickLoad_RAW(data, static_cast<Uint32>((total - offset) * 4));
    if (!v.chunk) return;
    v.loopFromStartPending = v.state.loop && offset > 0;
    int loops = v.state.loop && offset == 0 ? -1 : 0;
    v.channel = Mix_PlayChannel(-1, v.chunk, loops);
    if (v.channel < 0) {
        Mix_FreeChunk(v.chunk);
        v.chunk = nullptr;
        return;
    }
    Mix_Volume(v.channel, static_cast<int>(std::lround(std::clamp(v.state.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (v.state.paused) Mix_Pause(v.channel);
    v.startedAt = FramePacer::now();
    v.pausedAt = v.startedAt;
    v.startPosition = position;
}

void SdlAudioOutput::startVoice(VoiceId id, const AudioClip& clip, double positionSeconds, const VoiceState& state) {
    if (!open_) return;
    auto it = voices_.find(id);
    if (it != voices_.end()) halt_(it->second);
    Voice& v = voices_[id];
    v = Voice{&clip, state, -1, nullptr, 0, 0, 0, false};
    play_(v, positionSeconds);
}

void SdlAudioOutput::updateVoice(VoiceId id, const VoiceState& state) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    const VoiceState old = v.state;
    const double pos = position_(v);
    if (pitchStep(old.pitch) != pitchStep(state.pitch) || old.loop != state.loop) {
        v.state = state;
        play_(v, pos);
        return;
    }
    v.state = state;
    if (v.channel < 0 || Mix_GetChunk(v.channel) != v.chunk) return;
    Mix_Volume(v.channel, static_cast<int>(std::lround(std::clamp(state.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (state.paused && !old.paused) {
        Mix_Pause(v.channel);
        v.pausedAt = FramePacer::now();
    } else if (!state.paused && old.paused) {
        Mix_Resume(v.channel);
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

void SdlAudioOutput::endVoice(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    if (v.chunk && !v.state.paused && !v.loopFromStartPending && Mix_GetChunk(v.channel) == v.chunk &&
        Mix_Playing(v.channel)) {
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
        if (Mix_GetChunk(d.channel) == d.chunk && Mix_Playing(d.channel)) return false;
        Mix_FreeChunk(d.chunk);
        return true;
    });
    for (auto& [id, v] : voices_) {
        if (!v.loopFromStartPending || v.state.paused) continue;
        if (v.channel >= 0 && Mix_GetChunk(v.channel) == v.chunk && Mix_Playing(v.channel)) continue;
        v.loopFromStartPending = false;
        play_(v, 0.0);
    }
}

}  // namespace eng
