#pragma once
/// Advances enabled Animators and Animations in frame step 6, in the order they were enabled.
/// Events may activate, disable or destroy freely: new players run from the next frame.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

class Animator;
class Animation;

class AnimationModule : public EngineModule {
public:
    AnimationModule();
    void animate(float dt) override;
    void sceneWillUnload() override;

    void add(Animator* a);
    void remove(Animator* a);
    void add(Animation* a);
    void remove(Animation* a);
    size_t playerCount() const { return animators_.size() + animations_.size(); }

private:
    // Refs, not pointers: a scene replaced wholesale frees its objects without disabling them.
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
    bool iterating_ = false;
    bool dirty_ = false;
};

}  // namespace eng
