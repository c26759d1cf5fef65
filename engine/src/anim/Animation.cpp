/*
 * Plays named clips on a game object, alone or cross-faded. play and crossFade only set up the
 * states' time, weight and enabled flag; advance then does the work, moving the weights and times,
 * writing the blended pose and last firing the events. The component is in AnimationModule's list
 * while it is enabled in the world.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "PoseWriter.h"
#include "engine/anim/AnimationModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

struct Animation::Binder : PoseWriter {};

float AnimationState::length() const { return clip ? clip->length() : 0.0f; }
float AnimationState::normalizedTime() const {
    float l = length();
    return l > 0 ? time / l : 0.0f;
}

Animation::Animation() : binder_(std::make_unique<Binder>()) {}
Animation::~Animation() = default;

AnimationState* Animation::find_(std::string_view name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}
const AnimationState* Animation::find_(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

// A name already in use gets the new clip but keeps its time, weight and enabled flag, so a
// running state carries on with the new data.
void Animation::addClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) {
        Log::error("Animation on '", this->name(), "': null clip '", name, "' ignored");
        return;
    }
    if (name.empty()) name = clip->name();
    if (AnimationState* s = find_(name)) {
        s->clip = std::move(clip);
        return;
    }
    AnimationState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    states_.push_back(std::move(s));
    if (defaultClip.empty()) defaultClip = states_.back().name;
}

void Animation::removeClip(std::string_view name) {
    std::erase_if(states_, [name](const AnimationState& s) { return s.name == name; });
    // The fade target is an index into states_, which the erase may have shifted. A running fade
    // ends here and the remaining states keep the weights they had reached.
    fadeTarget_ = -1;
}

bool Animation::hasClip(std::string_view name) const { return find_(name) != nullptr; }
AnimationState* Animation::state(std::string_view name) { return find_(name); }

bool Animation::play(std::string_view name) {
    AnimationState* target = find_(name);
    if (!target) {
        Log::error("Animation on '", this->name(), "': no clip '", name, "'");
        return false;
    }
    // A hard cut: every state is switched off first, so calling play on a clip that is already
    // running restarts it.
    for (auto& s : states_) {
        s.enabled = false;
        s.weight = 0;
    }
    target->time = target->prevTime = 0;
    target->enabled = true;
    target->weight = 1;
    fadeTarget_ = -1;
    // Makes the next advance pass its interval to fireEvents as including its start, so that an
    // event at time 0 counts.
    fresh_ = true;
    return true;
}

bool Animation::play() {
    if (!defaultClip.empty()) return play(defaultClip);
    if (states_.empty()) {
        Log::error("Animation on '", name(), "': nothing to play");
        return false;
    }
    return play(states_.front().name);
}

bool Animation::crossFade(std::string_view name, float seconds) {
    AnimationState* target = find_(name);
    if (!target) {
        Log::error("Animation on '", this->name(), "': no clip '", name, "'");
        return false;
    }
    // Written as a negation so that NaN also falls back to play. With nothing playing there is
    // nothing to fade from.
    if (!(seconds > 0) || !isPlaying()) return play(name);
    // A target that is still enabled, for instance one being faded out, continues from its present
    // time and weight instead of jumping back to the start.
    if (!target->enabled) {
        target->time = target->prevTime = 0;
        target->weight = 0;
        target->enabled = true;
    }
    fadeTarget_ = static_cast<int>(target - states_.data());
    fadeLength_ = seconds;
    return true;
}

bool Animation::isPlaying() const {
    for (const auto& s : states_)
        if (s.enabled) return true;
    return false;
}

bool Animation::isPlaying(std::string_view name) const {
    const AnimationState* s = find_(name);
    return s && s->enabled;
}

void Animation::stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = s.prevTime = 0;
        s.weight = 0;
    }
    fadeTarget_ = -1;
}

void Animation::stop(std::string_view name) {
    if (AnimationState* s = find_(name)) {
        s->enabled = false;
        s->time = s->prevTime = 0;
        s->weight = 0;
    }
}

void Animation::rewind() {
    for (auto& s : states_) s.time = s.prevTime = 0;
    fresh_ = true;
}

void Animation::advance(float dt) {
    if (!std::isfinite(dt) || !isPlaying()) return;
    bool inclusive = fresh_;
    fresh_ = false;
    if (fadeTarget_ >= 0 && fadeTarget_ < static_cast<int>(states_.size())) {
        // Share of a full fade covered by this step; crossFade only stores a positive length. With
        // dt 0.1 and a length of 0.5 the target gains 0.2 and every other enabled state loses 0.2,
        // going off when it reaches 0.
        float d = dt / fadeLength_;
        for (int i = 0; i < static_cast<int>(states_.size()); ++i) {
            AnimationState& s = states_[static_cast<size_t>(i)];
            if (!s.enabled) continue;
            s.weight = mathf::clamp01(s.weight + (i == fadeTarget_ ? d : -d));
            if (i != fadeTarget_ && s.weight <= 0) s.enabled = false;
        }
        if (states_[static_cast<size_t>(fadeTarget_)].weight >= 1) fadeTarget_ = -1;
    }
    // Weights are scaled down only when their sum exceeds 1: 1 and 0.5 become about 0.67 and 0.33,
    // while a single state at 0.4 is passed on as 0.4.
    float total = 0;
    for (auto& s : states_)
        if (s.enabled) {
            s.prevTime = s.time;
            s.time += dt * (std::isfinite(s.speed) ? s.speed : 0.0f);
            total += s.weight;
        }
    for (auto& s : states_)
        if (s.enabled && s.weight > 0)
            binder_->sample(gameObject(), *s.clip, s.clip->sampleTime(s.time), total > 1 ? s.weight / total : s.weight);
    binder_->apply();
    binder_->endFrame();
    // Events after the pose; a clip played once stops once its end was written.
    for (size_t i = 0; i < states_.size(); ++i) {
        // A copy, because an event handler may play, add or remove clips on this component and so
        // change or move states_. It also keeps the clip alive during the calls.
        AnimationState s = states_[i];
        if (!s.enabled) continue;
        if (!PoseWriter::fireEvents(gameObject(), *this, *s.clip, s.prevTime, s.time, inclusive)) return;
        if (i >= states_.size()) return;
        // Looked up again after the handlers ran. If one of them restarted the clip, its time is
        // back at 0 and it is not stopped here.
        AnimationState& live = states_[i];
        if (live.enabled && live.clip->wrapMode == WrapMode::Once && live.time >= live.clip->length()) {
            live.enabled = false;
            live.weight = 0;
            live.time = live.prevTime = 0;
        }
    }
}

void Animation::onWorldEnable_() {
    if (Engine::exists()) Engine::get().module<AnimationModule>().add(this);
    // A state that is still enabled from before continues where it was instead of starting over.
    if (playAutomatically && !isPlaying()) play();
}

void Animation::onWorldDisable_() {
    if (!Engine::exists()) return;
    if (auto* m = Engine::get().findModule<AnimationModule>()) m->remove(this);
}

}  // namespace eng
