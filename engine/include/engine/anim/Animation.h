#pragma once
/// Legacy clip player: clips by name, played one at a time or cross-faded.
///
/// A clip with WrapMode::Once stops at its end (after writing its last pose) and `isPlaying`
/// turns false; Loop and PingPong repeat; ClampForever holds the last pose and keeps playing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace eng {

/// Playback of one clip inside an Animation.
struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    /// Seconds since the clip started (speed applied).
    float time = 0;
    float prevTime = 0;
    /// Playback speed factor. Default 1.
    float speed = 1.0f;
    /// Blend weight 0..1 while cross-fading.
    float weight = 0;
    bool enabled = false;
    /// time / length.
    float normalizedTime() const;
    float length() const;
};

class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    /// Clip played on enable when `playAutomatically`.
    std::string defaultClip;
    bool playAutomatically = false;
    /// Follows game time unless set.
    bool unscaledTime = false;

    /// Adds (or replaces) a clip under `name` (the clip's own name when empty).
    void addClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void removeClip(std::string_view name);
    int clipCount() const { return static_cast<int>(states_.size()); }
    bool hasClip(std::string_view name) const;
    /// The state of a clip, or nullptr.
    AnimationState* state(std::string_view name);

    /// Rewinds and plays `name` alone. Unknown: logged, returns false.
    bool play(std::string_view name);
    /// Plays the default clip (or the first one).
    bool play();
    /// Fades `name` in and the others out over `seconds`.
    bool crossFade(std::string_view name, float seconds = 0.3f);
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    /// Stops everything; the pose stays where it is.
    void stop();
    void stop(std::string_view name);
    /// Sets every clip's time back to 0.
    void rewind();

    /// Advances by `dt` seconds, writes the pose and fires events (the module calls it).
    void advance(float dt);

protected:
    void onWorldEnable_() override;
    void onWorldDisable_() override;

private:
    AnimationState* find_(std::string_view name);
    const AnimationState* find_(std::string_view name) const;
    std::vector<AnimationState> states_;
    float fadeLength_ = 0;
    int fadeTarget_ = -1;
    bool fresh_ = true;
    struct Binder;
    std::unique_ptr<Binder> binder_;
};

}  // namespace eng
