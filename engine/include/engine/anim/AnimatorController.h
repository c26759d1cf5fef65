#pragma once
/// A state machine built in code: parameters, layers of states with clips, transitions.
///
/// Each layer starts in its entry state. Every frame, when the layer is not already in a
/// transition, any-state transitions are checked first, then those of the current state, in
/// the order added; the first whose conditions all hold (and whose exit time, if any, was
/// reached this frame) starts. Triggers it tests are consumed. A transition with neither
/// conditions nor exit time never fires. Transitions are not interrupted.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode {
    If,        ///< bool or trigger set
    IfNot,     ///< bool clear
    Greater,   ///< int/float > threshold
    Less,      ///< int/float < threshold
    Equals,    ///< int == threshold
    NotEqual,  ///< int != threshold
};

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorTransition {
    /// Destination state name in the same layer.
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    /// Cross-fade length: seconds when `fixedDuration`, else a fraction of the source state. Default 0.
    float duration = 0;
    bool fixedDuration = true;
    /// Normalized time at which the destination starts. Default 0.
    float offset = 0;
    /// Only fires once the source's normalized time passes `exitTime`; below 1 it may fire
    /// each loop. Default off.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    /// Any-state transitions only: may re-enter the state the layer is already in. Default false.
    bool canTransitionToSelf = false;

    AnimatorTransition& when(ConditionMode mode, std::string parameter, float threshold = 0) {
        conditions.push_back({mode, std::move(parameter), threshold});
        return *this;
    }
    AnimatorTransition& withDuration(float seconds) { duration = seconds; fixedDuration = true; return *this; }
    AnimatorTransition& withExitTime(float normalized) { hasExitTime = true; exitTime = normalized; return *this; }
};

struct AnimatorState {
    std::string name;
    /// nullptr: an empty state that lasts 1 s of normalized time and drives nothing.
    std::shared_ptr<const AnimationClip> clip;
    /// Playback speed factor. Default 1.
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;

    /// Adds a transition to `destination` and returns it for conditions.
    AnimatorTransition& addTransition(std::string destination);
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    /// Name of the state the layer starts in; the first state added unless set.
    std::string entryState;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = {});

    const std::string& name() const { return name_; }

    AnimatorController& addTrigger(std::string name);
    AnimatorController& addInt(std::string name, int value = 0);
    AnimatorController& addBool(std::string name, bool value = false);
    AnimatorController& addFloat(std::string name, float value = 0);
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    /// Index of a parameter, or -1.
    int parameterIndex(std::string_view name) const;

    /// Adds a layer; the controller starts with one ("Base Layer").
    AnimatorLayer& addLayer(std::string name);
    AnimatorLayer& layer(int index = 0) { return layers_[static_cast<size_t>(index)]; }
    const AnimatorLayer& layer(int index = 0) const { return layers_[static_cast<size_t>(index)]; }
    int layerCount() const { return static_cast<int>(layers_.size()); }

    /// Adds a state to `layer`; the references stay valid until the next state is added to it.
    AnimatorState& addState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, int layer = 0);
    AnimatorState* findState(std::string_view name, int layer = 0);
    const AnimatorState* findState(std::string_view name, int layer = 0) const;
    int stateIndex(std::string_view name, int layer = 0) const;
    void setEntryState(std::string name, int layer = 0);
    /// An any-state transition to `destination`.
    AnimatorTransition& addAnyStateTransition(std::string destination, int layer = 0);

    /// Checks the graph: destinations and condition parameters exist, types fit. Logs each
    /// problem; true when there is none. The Animator calls it when it gets the controller.
    bool validate() const;

private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
};

}  // namespace eng
