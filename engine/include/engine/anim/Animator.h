#pragma once
/// Plays an AnimatorController on its object; advanced by the animation module in frame step 6.
///
/// Parameters start at the controller's defaults and keep their values while the animator is
/// disabled; when it is enabled again (or its object re-activated) every layer restarts in its
/// entry state. Setting a parameter that does not exist, or of another type, logs an error and
/// changes nothing. Events of the clips call operations by name on the object's behaviours.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;

/// What a layer is playing.
struct AnimatorStateInfo {
    std::string name;
    /// Time in the state divided by its clip length; passes 1 at the end of a non-looping
    /// clip and keeps growing; its integer part counts loops of a looping one.
    float normalizedTime = 0;
    /// Clip length in seconds (1 for an empty state).
    float length = 0;
    bool loop = false;
    float speed = 1;
    bool isName(std::string_view stateName) const { return name == stateName; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Sets the controller (shared, built once per kind); resets parameters and states.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    /// Playback speed factor. Default 1.
    float speed = 1.0f;
    /// Normal follows game time (Time::deltaTime); UnscaledTime keeps going while paused.
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    /// Whether a trigger is set and not yet consumed.
    bool getTriggerSet(std::string_view name) const;

    /// Jumps to a state now, no fade (normalizedTime: where to start). Unknown: logged, ignored.
    void play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    /// Cross-fades to a state over `seconds`.
    void crossFade(std::string_view stateName, float seconds, int layer = 0);

    AnimatorStateInfo currentStateInfo(int layer = 0) const;
    /// The destination during a transition (empty name otherwise).
    AnimatorStateInfo nextStateInfo(int layer = 0) const;
    bool isInTransition(int layer = 0) const;
    /// Shorthand for currentStateInfo(layer).isName(stateName).
    bool isName(std::string_view stateName, int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    /// Advances by `dt` seconds (times speed), checks transitions, writes the pose and fires
    /// events. The animation module calls it; tests and benchmarks may too.
    void advance(float dt);

protected:
    void onWorldEnable_() override;
    void onWorldDisable_() override;

private:
    struct Playing {
        int state = -1;
        float time = 0;      // seconds in the state, speed applied
        float prevTime = 0;
        bool fresh = true;      // not advanced since it was entered
        bool inclusive = false; // this step started the state: its start time counts as passed
    };
    struct LayerRun {
        Playing current;
        Playing next;
        int transition = -1;       // index into the source's transitions, or any-state (encoded)
        bool inTransition = false;
        float transitionTime = 0;  // seconds into the transition
        float transitionLength = 0;
        bool entered = false;
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    int param_(std::string_view name, AnimatorParameterType type, const char* verb) const;
    void resetParameters_();
    void resetStates_();
    void advanceLayer_(int li, float dt);
    bool conditionsHold_(const AnimatorTransition& t) const;
    void consumeTriggers_(const AnimatorTransition& t);
    void startTransition_(LayerRun& run, int li, const AnimatorTransition& t, float sourceLength);
    float stateLength_(int li, int state) const;
    AnimatorStateInfo info_(int li, const Playing& p) const;
    void fireEvents_(int li, const Playing& p);
    void applyPose_();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParamValue> params_;
    std::vector<LayerRun> layers_;
    bool wasDisabled_ = false;
    struct Binder;
    std::unique_ptr<Binder> binder_;
};

}  // namespace eng
