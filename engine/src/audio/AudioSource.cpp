/*
 * Plays one main clip plus overlapping one-shots, each as a voice with an id on the module's
 * output. The source keeps its own playback clock: advance_() moves the positions each frame,
 * detects the end and sends changed settings. Setters for volume, pitch, loop, mute and pause only
 * store a value, which reaches the output with the next advance_(). module_ is set only between
 * the world enable and disable hooks, and playing needs it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// Joins the existing ownership where there is one, so a playing voice keeps its clip alive.
std::shared_ptr<AudioClip> share(AudioClip* clip) {
    if (!clip) return nullptr;
    if (auto owned = clip->weak_from_this().lock()) return owned;
    // A clip not held by a shared_ptr: the caller keeps it alive.
    return std::shared_ptr<AudioClip>(std::shared_ptr<AudioClip>(), clip);
}
// Exact float comparison is enough, because it only asks whether anything differs from the copy
// sent last.
bool sameState(const VoiceState& a, const VoiceState& b) {
    return a.gain == b.gain && a.pitch == b.pitch && a.loop == b.loop && a.paused == b.paused;
}
}  // namespace

AudioSource::~AudioSource() {
    if (module_) {
        stopAll_();
        module_->removeSource_(this);
    }
}

void AudioSource::setClip(AudioClip* clip) { setClip(share(clip)); }

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves playback running. A different clip stops the main voice
    // and resets its position, while one-shots play on.
    if (clip == clip_) return;
    if (main_.id && module_) module_->output().stopVoice(main_.id);
    main_ = Voice{};
    playing_ = paused_ = false;
    startAtSetTime_ = false;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    if (!std::isfinite(volume)) {
        Log::warning("AudioSource \"", name(), "\": ignored a non-finite volume");
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setPitch(float pitch) {
    if (!std::isfinite(pitch)) {
        Log::warning("AudioSource \"", name(), "\": ignored a non-finite pitch");
        return;
    }
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::setLoop(bool loop) { loop_ = loop; }
void AudioSource::setMute(bool mute) { mute_ = mute; }

VoiceState AudioSource::stateFor_(const Voice& v, bool paused, bool listenerPaused, float masterGain) const {
    VoiceState s;
    // The product is clamped because a one-shot's volumeScale has no upper limit of its own: 0.8 *
    // 2 * 1 becomes 1.
    s.gain = mute_ ? 0.0f : std::clamp(volume_ * v.volumeScale * masterGain, 0.0f, 1.0f);
    s.pitch = pitch_;
    // Recognises the main voice by address, so callers must pass main_ itself; a copy would never
    // loop.
    s.loop = (&v == &main_) && loop_;
    s.paused = paused || listenerPaused;
    return s;
}

// Starts the main voice afresh under a new id, stopping one that is already running. It also
// clears paused_, which one-shots share.
void AudioSource::play() {
    if (!module_) {
        Log::warning("AudioSource \"", name(), "\": cannot play while disabled or inactive");
        return;
    }
    if (!clip_) {
        Log::warning("AudioSource \"", name(), "\": play without a clip");
        return;
    }
    AudioOutput& out = module_->output();
    if (main_.id) out.stopVoice(main_.id);
    // With a negative pitch the position counts down, so playback begins at the clip's end. A
    // position stored by setTime() beforehand takes priority and is used up by this start.
    double start = pitch_ < 0 ? clip_->length() : 0.0;
    if (startAtSetTime_) start = main_.time;
    startAtSetTime_ = false;
    main_.id = module_->nextVoice_();
    main_.clip = clip_;
    main_.time = start;
    main_.volumeScale = 1.0f;
    // Remembers what the output was told, so that sync_() later sends only differences.
    main_.sent = stateFor_(main_, false, module_->paused(), module_->masterGain());
    playing_ = true;
    paused_ = false;
    out.startVoice(main_.id, *clip_, start, main_.sent);
}

void AudioSource::playOneShot(AudioClip* clip, float volumeScale) {
    if (!module_) {
        Log::warning("AudioSource \"", name(), "\": cannot play while disabled or inactive");
        return;
    }
    if (!clip) {
        Log::warning("AudioSource \"", name(), "\": playOneShot without a clip");
        return;
    }
    if (!std::isfinite(volumeScale)) {
        Log::warning("AudioSource \"", name(), "\": ignored a non-finite one-shot volume");
        return;
    }
    Voice v;
    v.id = module_->nextVoice_();
    v.clip = share(clip);
    v.volumeScale = std::max(0.0f, volumeScale);
    v.time = pitch_ < 0 ? clip->length() : 0.0;
    // A one-shot started while the source is paused starts paused too.
    v.sent = stateFor_(v, paused_, module_->paused(), module_->masterGain());
    module_->output().startVoice(v.id, *clip, v.time, v.sent);
    oneShots_.push_back(std::move(v));
}

void AudioSource::pause() { paused_ = true; }
void AudioSource::unPause() { paused_ = false; }

void AudioSource::stop() {
    stopAll_();
    main_.time = 0;
    startAtSetTime_ = false;
}

// Reflects only the source's own pause; a pause of the whole listener does not make this false.
bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return playing_ || !oneShots_.empty();
}

void AudioSource::setTime(float seconds) {
    if (!std::isfinite(seconds)) {
        Log::warning("AudioSource \"", name(), "\": ignored a non-finite time");
        return;
    }
    double len = clip_ ? clip_->length() : 0.0;
    main_.time = std::clamp(static_cast<double>(seconds), 0.0, len);
    // A live voice seeks at once; otherwise the position waits for the next play().
    if (main_.id && module_) {
        module_->output().seekVoice(main_.id, main_.time);
    } else {
        startAtSetTime_ = true;
    }
}

// Leaves main_.time alone; stop() resets it in addition.
void AudioSource::stopAll_() {
    if (module_) {
        AudioOutput& out = module_->output();
        if (main_.id) out.stopVoice(main_.id);
        for (auto& v : oneShots_) out.stopVoice(v.id);
    }
    main_.id = 0;
    playing_ = paused_ = false;
    oneShots_.clear();
}

void AudioSource::sync_(AudioModule& module, Voice& v, const VoiceState& s) {
    if (sameState(s, v.sent)) return;
    v.sent = s;
    module.output().updateVoice(v.id, s);
}

void AudioSource::advance_(AudioModule& module, float dt, bool listenerPaused, float masterGain) {
    bool moving = !paused_ && !listenerPaused;
    // Position moves by real time multiplied by pitch: 0.1 s at pitch -2 moves it back 0.2 s.
    // While paused the step is zero, but settings are still synced.
    double step = moving ? static_cast<double>(dt) * pitch_ : 0.0;
    if (playing_ && main_.clip) {
        double len = main_.clip->length();
        main_.time += step;
        bool ended = false;
        if (len <= 0) {
            ended = true;
        } else if (loop_) {
            // fmod keeps the sign, hence the correction below. In a 2 s clip, 2.2 wraps to 0.2,
            // and -0.2 stays negative until adding the length gives 1.8.
            main_.time = std::fmod(main_.time, len);
            if (main_.time < 0) main_.time += len;
        } else {
            ended = main_.time >= len || main_.time < 0;
        }
        if (ended) {
            // Clearing the id after the end makes a later setTime() store its position instead of
            // seeking a finished voice.
            module.output().endVoice(main_.id);
            main_.id = 0;
            main_.time = 0;
            playing_ = false;
            paused_ = false;
        } else {
            sync_(module, main_, stateFor_(main_, paused_, listenerPaused, masterGain));
        }
    }
    for (size_t i = 0; i < oneShots_.size();) {
        Voice& v = oneShots_[i];
        v.time += step;
        double len = v.clip->length();
        if (len <= 0 || v.time >= len || v.time < 0) {
            module.output().endVoice(v.id);
            // The next voice slides into index i, so i is not advanced, and v must not be used
            // after this.
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        sync_(module, v, stateFor_(v, paused_, listenerPaused, masterGain));
        ++i;
    }
}

void AudioSource::onWorldEnable_() {
    module_ = &AudioModule::get();
    // Registration comes before play(), which refuses to start without a module.
    module_->addSource_(this);
    if (playOnAwake_ && clip_) play();
}

void AudioSource::onWorldDisable_() {
    if (!module_) return;
    // Stopping needs module_ to reach the output, so the pointer is cleared last.
    stopAll_();
    module_->removeSource_(this);
    module_ = nullptr;
}

}  // namespace eng
