/*
 * Builds up the description of an animation state machine: named parameters, and layers that hold
 * states, transitions and an entry state. The pieces refer to each other by name, so they can be
 * added in whichever order suits the caller, and the lookups turn a name into an index or pointer,
 * with -1 or null for a miss. The adding methods do not check references; validate() does that
 * afterwards, once the names are expected to resolve.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace eng {

// Returns the stored element rather than a copy, so the caller can go on to fill in conditions in
// place. The destination is only a name here and may belong to a state added later.
AnimatorTransition& AnimatorState::addTransition(std::string destination) {
    transitions.push_back({});
    transitions.back().destination = std::move(destination);
    return transitions.back();
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) { addLayer("Base Layer"); }

namespace {
// Leaves the default values untouched; the addInt, addBool and addFloat callers then set the one
// field that matches the type.
AnimatorParameter param(std::string name, AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = type;
    return p;
}
}  // namespace

AnimatorController& AnimatorController::addTrigger(std::string name) {
    parameters_.push_back(param(std::move(name), AnimatorParameterType::Trigger));
    return *this;
}
AnimatorController& AnimatorController::addInt(std::string name, int value) {
    parameters_.push_back(param(std::move(name), AnimatorParameterType::Int));
    parameters_.back().defaultInt = value;
    return *this;
}
AnimatorController& AnimatorController::addBool(std::string name, bool value) {
    parameters_.push_back(param(std::move(name), AnimatorParameterType::Bool));
    parameters_.back().defaultBool = value;
    return *this;
}
AnimatorController& AnimatorController::addFloat(std::string name, float value) {
    parameters_.push_back(param(std::move(name), AnimatorParameterType::Float));
    parameters_.back().defaultFloat = value;
    return *this;
}

// Linear search in insertion order, so with duplicate names the first one added is found and later
// ones are unreachable by name.
int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorLayer& AnimatorController::addLayer(std::string name) {
    layers_.push_back({});
    layers_.back().name = std::move(name);
    return layers_.back();
}

AnimatorState& AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip, int layerIndex) {
    AnimatorLayer& l = layer(layerIndex);
    // The first state added to a layer becomes its entry state unless one was already set. This
    // must come before the name is moved into the state below.
    if (l.entryState.empty()) l.entryState = name;
    l.states.push_back({});
    AnimatorState& s = l.states.back();
    s.name = std::move(name);
    s.clip = std::move(clip);
    return s;
}

int AnimatorController::stateIndex(std::string_view name, int layerIndex) const {
    // The range test comes before layer() is called, which lets findState() answer null for a bad
    // layer index too.
    if (layerIndex < 0 || layerIndex >= layerCount()) return -1;
    const auto& states = layer(layerIndex).states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorState* AnimatorController::findState(std::string_view name, int layerIndex) {
    int i = stateIndex(name, layerIndex);
    return i < 0 ? nullptr : &layer(layerIndex).states[static_cast<size_t>(i)];
}

const AnimatorState* AnimatorController::findState(std::string_view name, int layerIndex) const {
    int i = stateIndex(name, layerIndex);
    return i < 0 ? nullptr : &layer(layerIndex).states[static_cast<size_t>(i)];
}

// Accepts a name that has no state yet; validate() reports it if it is still unknown by then.
void AnimatorController::setEntryState(std::string name, int layerIndex) { layer(layerIndex).entryState = std::move(name); }

AnimatorTransition& AnimatorController::addAnyStateTransition(std::string destination, int layerIndex) {
    auto& list = layer(layerIndex).anyStateTransitions;
    list.push_back({});
    list.back().destination = std::move(destination);
    return list.back();
}

// Carries on after a failure, so one call logs the problems of all layers instead of just the
// first.
bool AnimatorController::validate() const {
    bool ok = true;
    auto check = [&](const AnimatorTransition& t, int li, const std::string& from) {
        if (stateIndex(t.destination, li) < 0) {
            Log::error("AnimatorController '", name_, "': transition from '", from, "' to unknown state '", t.destination, "'");
            ok = false;
        }
        for (const auto& c : t.conditions) {
            int p = parameterIndex(c.parameter);
            if (p < 0) {
                Log::error("AnimatorController '", name_, "': condition on unknown parameter '", c.parameter, "'");
                ok = false;
                // Without a parameter index there is no type to compare, so the type test below is
                // skipped.
                continue;
            }
            auto type = parameters_[static_cast<size_t>(p)].type;
            bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            bool flagMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
            bool intOnly = c.mode == ConditionMode::Equals || c.mode == ConditionMode::NotEqual;
            // Flag types pair only with If and IfNot, and equality tests only with Int. A Trigger
            // with Equals fails since flag is true and flagMode false; a Float with Equals passes
            // that half but fails on intOnly.
            if (flag != flagMode || (intOnly && type != AnimatorParameterType::Int)) {
                Log::error("AnimatorController '", name_, "': condition does not fit the type of '", c.parameter, "'");
                ok = false;
            }
        }
    };
    for (int li = 0; li < layerCount(); ++li) {
        const AnimatorLayer& l = layer(li);
        // A layer without states needs no entry state and passes.
        if (!l.states.empty() && stateIndex(l.entryState, li) < 0) {
            Log::error("AnimatorController '", name_, "': unknown entry state '", l.entryState, "'");
            ok = false;
        }
        for (const auto& t : l.anyStateTransitions) check(t, li, "Any State");
        for (const auto& s : l.states)
            for (const auto& t : s.transitions) check(t, li, s.name);
    }
    return ok;
}

}  // namespace eng
