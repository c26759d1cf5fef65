#pragma once
// Shared by Animator and Animation: binds clip curves to objects, blends weighted samples
// into one write per channel, and fires the events a playback step passed.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace eng {

class Component;
class GameObject;

class PoseWriter {
public:
    /// Adds the clip's values at `clipTime` with `weight` to the pending pose.
    void sample(GameObject& owner, const AnimationClip& clip, float clipTime, float weight);
    /// Writes the pending pose (channels without full weight blend with their current value).
    void apply();
    /// After the last apply of a frame: forgets blend starting values no longer blending.
    void endFrame();
    /// Fires events of `clip` passed going from `prevPlay` to `curPlay` (seconds since the
    /// state started, both wrap-free); `inclusive`: an event exactly at `prevPlay` counts too
    /// (the step that starts playback). Returns false if the player stopped taking part.
    static bool fireEvents(GameObject& owner, const Component& player, const AnimationClip& clip, float prevPlay,
                           float curPlay, bool inclusive);

private:
    struct Bound {
        const AnimationClip* clip;
        std::vector<Ref<GameObject>> curves;
        std::vector<Ref<GameObject>> sprites;
        std::vector<bool> missing;  // logged once
    };
    struct Sample {
        GameObject* go;
        int channel;
        const std::string* property;
        float value;
        float weight;
    };
    struct SpriteSample {
        GameObject* go;
        const Sprite* sprite;
        float weight;
    };
    // Value a channel had when it started blending in, so a fade is linear from there.
    struct BlendBase {
        GameObject* go;
        int channel;
        std::string property;
        float value;
        bool touched;
    };
    float blendBase_(GameObject& go, int channel, const std::string& property);
    std::vector<BlendBase> bases_;
    Bound& bind_(GameObject& owner, const AnimationClip& clip);
    GameObject* resolve_(GameObject& owner, Bound& b, size_t index, const std::string& path, bool sprite);

    std::vector<Bound> bound_;
    std::vector<Sample> samples_;
    std::vector<SpriteSample> spriteSamples_;
};

}  // namespace eng
