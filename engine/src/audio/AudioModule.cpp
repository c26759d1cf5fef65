/*
 * Owns the audio output and keeps the list of enabled sources. Once per frame endFrame() advances
 * those sources, which send their voice changes to the output, and then lets the output finish its
 * own frame. The output is never null, because a NullAudioOutput stands in when none is given.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Log.h"

namespace eng {

AudioModule::AudioModule() : output_(std::make_unique<NullAudioOutput>()) {}
AudioModule::~AudioModule() {
    // Tells the remaining sources that the module is gone, so their destructors do not call back
    // into it.
    for (AudioSource* s : sources_) s->module_ = nullptr;
}

AudioModule& AudioModule::get() { return Engine::get().module<AudioModule>(); }

void AudioModule::setOutput(std::unique_ptr<AudioOutput> output) {
    if (!output) output = std::make_unique<NullAudioOutput>();
    for (AudioSource* s : sources_) {
        if (s->main_.id) output_->stopVoice(s->main_.id);
        for (auto& v : s->oneShots_) output_->stopVoice(v.id);
    }
    output_ = std::move(output);
    // Running voices move to the new output with their ids, positions and last sent states, so the
    // sources notice no change.
    for (AudioSource* s : sources_) {
        auto restart = [&](AudioSource::Voice& v) {
            if (v.id && v.clip) output_->startVoice(v.id, *v.clip, v.time, v.sent);
        };
        restart(s->main_);
        for (auto& v : s->oneShots_) restart(v);
    }
}

void AudioModule::setMasterVolume(float volume) {
    if (!std::isfinite(volume)) {
        Log::warning("AudioListener: ignored a non-finite master volume");
        return;
    }
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioModule::addSource_(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioModule::removeSource_(AudioSource* s) {
    // Removal moves the last source into the gap, so list order is not kept.
    auto it = std::find(sources_.begin(), sources_.end(), s);
    if (it != sources_.end()) {
        *it = sources_.back();
        sources_.pop_back();
    }
}

void AudioModule::endFrame() {
    float dt = Engine::get().time().unscaledDeltaTime;
    // An unusable time step counts as zero, which still lets state changes through.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    float gain = masterGain();
    // Sources only change the list from their world hooks, which do not run in here.
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->advance_(*this, dt, paused_, gain);
    output_->endFrame();
}

}  // namespace eng
