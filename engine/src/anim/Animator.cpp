/*
 * Runs a state machine for each layer of a shared controller and writes the resulting pose.
 * Setting a controller rebuilds params_ and layers_, which run parallel to its parameter and layer
 * lists. Callers change parameters, or force a state with play and crossFade; advance then moves
 * every layer, writes the pose, fires events and finally completes transitions, in that order.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "PoseWriter.h"
#include "engine/anim/AnimationModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

struct Animator::Binder : PoseWriter {};

namespace {
// Length in seconds for a state with no clip or a clip of length 0. It keeps divisions by the
// length valid and lets exit times work there: at speed 1, an exit time of 0.5 is reached after
// half a second.
constexpr float kEmptyStateLength = 1.0f;

const char* typeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

Animator::Animator() : binder_(std::make_unique<Binder>()) {}
Animator::~Animator() = default;

// Drops all parameter values and running states, and takes a fresh binder so nothing bound for the
// former controller is carried over. Null is allowed and leaves advance with nothing to do.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    binder_ = std::make_unique<Binder>();
    if (controller_) controller_->validate();
    resetParameters_();
    resetStates_();
}

void Animator::resetParameters_() {
    params_.clear();
    if (!controller_) return;
    // Pushed in the controller's order, because parameterIndex is used directly as an index into
    // params_.
    for (const auto& p : controller_->parameters()) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::resetStates_() {
    // The runs start out not entered; the entry state is chosen on the first advance, unless play
    // picks a state before that.
    layers_.assign(controller_ ? static_cast<size_t>(controller_->layerCount()) : 0u, LayerRun{});
}

// Returns the index into params_, or -1 after logging when there is no controller, no such
// parameter or a different type. Setters then do nothing, and getters return 0 or false.
int Animator::param_(std::string_view name, AnimatorParameterType type, const char* verb) const {
    if (!controller_) {
        Log::error("Animator on '", this->name(), "': ", verb, " '", name, "' without a controller");
        return -1;
    }
    int i = controller_->parameterIndex(name);
    if (i < 0) {
        Log::error("Animator on '", this->name(), "': ", verb, " of unknown parameter '", name, "'");
        return -1;
    }
    auto actual = controller_->parameters()[static_cast<size_t>(i)].type;
    if (actual != type) {
        Log::error("Animator on '", this->name(), "': parameter '", name, "' is a ", typeName(actual), ", not a ", typeName(type));
        return -1;
    }
    return i;
}

// A trigger uses the same flag as a bool, but stays set only until a transition that names it is
// taken or resetTrigger is called.
void Animator::setTrigger(std::string_view n) {
    if (int i = param_(n, AnimatorParameterType::Trigger, "setTrigger"); i >= 0) params_[static_cast<size_t>(i)].b = true;
}
void Animator::resetTrigger(std::string_view n) {
    if (int i = param_(n, AnimatorParameterType::Trigger, "resetTrigger"); i >= 0) params_[static_cast<size_t>(i)].b = false;
}
bool Animator::getTriggerSet(std::string_view n) const {
    int i = param_(n, AnimatorParameterType::Trigger, "getTrigger");
    return i >= 0 && params_[static_cast<size_t>(i)].b;
}
void Animator::setInteger(std::string_view n, int v) {
    if (int i = param_(n, AnimatorParameterType::Int, "setInteger"); i >= 0) params_[static_cast<size_t>(i)].i = v;
}
int Animator::getInteger(std::string_view n) const {
    int i = param_(n, AnimatorParameterType::Int, "getInteger");
    return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}
void Animator::setBool(std::string_view n, bool v) {
    if (int i = param_(n, AnimatorParameterType::Bool, "setBool"); i >= 0) params_[static_cast<size_t>(i)].b = v;
}
bool Animator::getBool(std::string_view n) const {
    int i = param_(n, AnimatorParameterType::Bool, "getBool");
    return i >= 0 && params_[static_cast<size_t>(i)].b;
}
void Animator::setFloat(std::string_view n, float v) {
    // Refused here so that NaN or infinity never reaches the threshold comparisons.
    if (!std::isfinite(v)) {
        Log::error("Animator on '", name(), "': non-finite value for '", n, "' ignored");
        return;
    }
    if (int i = param_(n, AnimatorParameterType::Float, "setFloat"); i >= 0) params_[static_cast<size_t>(i)].f = v;
}
float Animator::getFloat(std::string_view n) const {
    int i = param_(n, AnimatorParameterType::Float, "getFloat");
    return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}

float Animator::stateLength_(int li, int state) const {
    if (!controller_ || state < 0) return kEmptyStateLength;
    const AnimatorState& s = controller_->layer(li).states[static_cast<size_t>(state)];
    float l = s.clip ? s.clip->length() : 0.0f;
    return l > 0 ? l : kEmptyStateLength;
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    int s = controller_ ? controller_->stateIndex(stateName, layer) : -1;
    if (s < 0 || layer < 0 || layer >= layerCount()) {
        Log::error("Animator on '", name(), "': play of unknown state '", stateName, "'");
        return;
    }
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    // Turns a fraction of the state into seconds: 0.5 in a 2 second clip starts at 1.
    float t = std::isfinite(normalizedTime) ? normalizedTime * stateLength_(layer, s) : 0.0f;
    // Time and previous time both begin at t, so events in the skipped part before it are not
    // fired.
    run.current = {s, t, t, true, false};
    run.inTransition = false;
    // Keeps the first advance from replacing this state with the layer's entry state.
    run.entered = true;
}

void Animator::crossFade(std::string_view stateName, float seconds, int layer) {
    int s = controller_ ? controller_->stateIndex(stateName, layer) : -1;
    if (s < 0 || layer < 0 || layer >= layerCount()) {
        Log::error("Animator on '", name(), "': crossFade to unknown state '", stateName, "'");
        return;
    }
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    // Before the first advance there is no state to blend from, so this becomes a cut, as it does
    // for a zero, negative or NaN duration.
    if (!run.entered || !(seconds > 0)) { play(stateName, layer); return; }
    // Called during a transition, this replaces only the destination: the current state plays on,
    // and the former destination is dropped along with its blend weight.
    run.next = {s, 0.0f, 0.0f, true, false};
    run.inTransition = true;
    run.transitionTime = 0;
    run.transitionLength = seconds;
}

AnimatorStateInfo Animator::info_(int li, const Playing& p) const {
    AnimatorStateInfo info;
    if (!controller_ || p.state < 0) return info;
    const AnimatorState& s = controller_->layer(li).states[static_cast<size_t>(p.state)];
    info.name = s.name;
    info.length = stateLength_(li, p.state);
    // Not wrapped, so 3 seconds into a 2 second loop reads 1.5. stateLength_ is never 0, which
    // keeps the division valid.
    info.normalizedTime = p.time / info.length;
    info.loop = s.clip && s.clip->isLooping();
    info.speed = s.speed;
    return info;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    if (!run.entered && controller_) {
        // Not advanced yet: it already sits in its entry state.
        Playing entry{controller_->stateIndex(controller_->layer(layer).entryState, layer), 0, 0, true, false};
        return info_(layer, entry);
    }
    return info_(layer, run.current);
}

AnimatorStateInfo Animator::nextStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[static_cast<size_t>(layer)].inTransition) return {};
    return info_(layer, layers_[static_cast<size_t>(layer)].next);
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

bool Animator::isName(std::string_view stateName, int layer) const { return currentStateInfo(layer).isName(stateName); }

// All conditions must hold, and an empty list holds. A condition on an unknown parameter fails,
// which blocks its transition.
bool Animator::conditionsHold_(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        int i = controller_->parameterIndex(c.parameter);
        if (i < 0) return false;
        const ParamValue& v = params_[static_cast<size_t>(i)];
        auto type = controller_->parameters()[static_cast<size_t>(i)].type;
        float num = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v.b; break;
            case ConditionMode::IfNot: ok = !v.b; break;
            case ConditionMode::Greater: ok = num > c.threshold; break;
            case ConditionMode::Less: ok = num < c.threshold; break;
            // Equality is for int parameters only, against the rounded threshold, so 2.6 compares
            // as 3. On a float parameter both Equals and NotEqual fail.
            case ConditionMode::Equals: ok = type == AnimatorParameterType::Int && v.i == static_cast<int>(std::lround(c.threshold)); break;
            case ConditionMode::NotEqual: ok = type == AnimatorParameterType::Int && v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Called only once a transition is certain to be taken, so a trigger survives while another
// condition still fails. Layers share params_, so a trigger used by layer 0 is already cleared
// when layer 1 is checked.
void Animator::consumeTriggers_(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        int i = controller_->parameterIndex(c.parameter);
        if (i >= 0 && controller_->parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
            params_[static_cast<size_t>(i)].b = false;
    }
}

void Animator::startTransition_(LayerRun& run, int li, const AnimatorTransition& t, float sourceLength) {
    int dest = controller_->stateIndex(t.destination, li);
    float start = t.offset * stateLength_(li, dest);
    // A duration is either in seconds or a fraction of the source state's length: 0.25 from a 2
    // second state blends for 0.5 seconds.
    float length = t.fixedDuration ? t.duration : t.duration * sourceLength;
    Playing next{dest, start, start, true, false};
    // No blend to run, so the destination becomes current at once. This also means applyPose_
    // never divides by a zero length.
    if (!(length > 0)) {
        run.current = next;
        run.inTransition = false;
        return;
    }
    run.next = next;
    run.inTransition = true;
    run.transitionTime = 0;
    run.transitionLength = length;
}

// Moves one layer by dt, which already includes the animator's speed, and then starts at most one
// transition. A transition begun here is first stepped on the next advance, so in this frame its
// destination has weight 0.
void Animator::advanceLayer_(int li, float dt) {
    LayerRun& run = layers_[static_cast<size_t>(li)];
    const AnimatorLayer& layer = controller_->layer(li);
    if (layer.states.empty()) return;
    if (!run.entered) {
        // An entry name that matches no state falls back to the first one.
        int entry = controller_->stateIndex(layer.entryState, li);
        run.current = {entry < 0 ? 0 : entry, 0.0f, 0.0f, true, false};
        run.entered = true;
    }
    auto speedOf = [&](int s) { return layer.states[static_cast<size_t>(s)].speed; };
    auto step = [&](Playing& p) {
        // True only for the first step after a state is started, when the start of the interval
        // still belongs to it. Later steps leave the start out, since the step before ended on it.
        p.inclusive = p.fresh;
        p.fresh = false;
        p.prevTime = p.time;
        p.time += dt * speedOf(p.state);
    };
    Playing& cur = run.current;
    step(cur);

    // While blending, both states move and no transition is examined, so a trigger set meanwhile
    // waits until the blend is over. The blend clock follows the animator's speed but not the
    // speed of either state.
    if (run.inTransition) {
        step(run.next);
        run.transitionTime += dt;
        return;
    }

    float length = stateLength_(li, cur.state);
    bool loop = layer.states[static_cast<size_t>(cur.state)].clip && layer.states[static_cast<size_t>(cur.state)].clip->isLooping();
    float prevN = cur.prevTime / length, curN = cur.time / length;
    auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        if (loop && t.exitTime < 1.0f) {
            // Fires on every loop: some n + exitTime lies in (prev, cur].
            float at = std::max(std::ceil(prevN - t.exitTime), 0.0f) + t.exitTime;
            // A point equal to the previous time was covered by the step before, so the next
            // loop's point is used. With exitTime 0.75, a step from 1.5 to 1.8 finds 1.75 and
            // fires; a step from 1.75 to 2.1 moves on to 2.75 and does not.
            if (at < prevN || (at == prevN && !cur.inclusive)) at += 1.0f;
            return at <= curN;
        }
        // Without looping, or with an exit time of 1 or more, the point is crossed once. For
        // exitTime 1, a step from 0.9 to 1.05 passes; if the conditions fail in that step, later
        // steps no longer qualify.
        return (prevN < t.exitTime || (cur.inclusive && prevN == t.exitTime)) && t.exitTime <= curN;
    };
    auto tryList = [&](const std::vector<AnimatorTransition>& list, bool anyState) {
        for (const AnimatorTransition& t : list) {
            // With neither a condition nor an exit time, it would be taken in the very first step,
            // so it is ignored.
            if (t.conditions.empty() && !t.hasExitTime) continue;
            int dest = controller_->stateIndex(t.destination, li);
            if (dest < 0) continue;
            // Otherwise an any-state transition whose condition stays true would keep restarting
            // the state it leads to.
            if (anyState && dest == cur.state && !t.canTransitionToSelf) continue;
            if (!exitReached(t) || !conditionsHold_(t)) continue;
            consumeTriggers_(t);
            startTransition_(run, li, t, length);
            return true;
        }
        return false;
    };
    // Any-state transitions go before the state's own, and within a list the first one that
    // qualifies wins.
    if (!tryList(layer.anyStateTransitions, true)) tryList(layer.states[static_cast<size_t>(cur.state)].transitions, false);
}

void Animator::fireEvents_(int li, const Playing& p) {
    const AnimatorState& s = controller_->layer(li).states[static_cast<size_t>(p.state)];
    if (s.clip) PoseWriter::fireEvents(gameObject(), *this, *s.clip, p.prevTime, p.time, p.inclusive);
}

void Animator::applyPose_() {
    for (int li = 0; li < layerCount(); ++li) {
        const LayerRun& run = layers_[static_cast<size_t>(li)];
        if (!run.entered) continue;
        const auto& states = controller_->layer(li).states;
        // Share of the destination state: 0.1 seconds into a 0.4 second blend gives 0.25, leaving
        // 0.75 for the current state.
        float w = run.inTransition ? mathf::clamp01(run.transitionTime / run.transitionLength) : 0.0f;
        if (const auto& clip = states[static_cast<size_t>(run.current.state)].clip)
            binder_->sample(gameObject(), *clip, clip->sampleTime(run.current.time), 1.0f - w);
        if (run.inTransition)
            if (const auto& clip = states[static_cast<size_t>(run.next.state)].clip)
                binder_->sample(gameObject(), *clip, clip->sampleTime(run.next.time), w);
        // Later layers override earlier ones, so each layer is written on its own.
        binder_->apply();
    }
    binder_->endFrame();
}

void Animator::advance(float dt) {
    if (!controller_ || !std::isfinite(dt)) return;
    auto keep = controller_;  // an event may swap the controller
    // A non-finite speed freezes the animator instead of spoiling the stored times.
    float step = dt * (std::isfinite(speed) ? speed : 0.0f);
    for (int li = 0; li < layerCount(); ++li) advanceLayer_(li, step);
    applyPose_();
    for (int li = 0; li < layerCount() && controller_ == keep; ++li) {
        // A copy, because a handler may call play or crossFade and overwrite this run; both states
        // still report the interval they moved through in this step.
        LayerRun run = layers_[static_cast<size_t>(li)];
        if (!run.entered) continue;
        fireEvents_(li, run.current);
        // After a handler disabled this component or swapped the controller, the remaining runs
        // may no longer match layers_, so the rest of the step is dropped, including the
        // completion of transitions.
        if (!isActiveAndEnabled() || controller_ != keep) return;
        if (run.inTransition) fireEvents_(li, run.next);
        if (!isActiveAndEnabled() || controller_ != keep) return;
    }
    // Finish transitions after their last blended frame, so the destination pose was written.
    for (LayerRun& run : layers_)
        if (run.inTransition && run.transitionTime >= run.transitionLength) {
            // The destination keeps the time it reached during the blend, so it plays on from
            // there instead of starting over.
            run.current = run.next;
            run.inTransition = false;
        }
}

void Animator::onWorldEnable_() {
    // Coming back after a disable starts again from the entry states, while parameters keep their
    // values. Without a prior disable, a state chosen by play beforehand is kept.
    if (wasDisabled_) resetStates_();
    wasDisabled_ = false;
    if (Engine::exists()) Engine::get().module<AnimationModule>().add(this);
}

void Animator::onWorldDisable_() {
    // Recorded before the engine check, so that it holds even when no engine exists.
    wasDisabled_ = true;
    if (!Engine::exists()) return;
    if (auto* m = Engine::get().findModule<AnimationModule>()) m->remove(this);
}

}  // namespace eng
