/*
 * Steps the registered Animators and then the Animations, once per animate call. Components add
 * and remove themselves as they are enabled and disabled, which can happen from an event in the
 * middle of the walk, so removal then only empties the slot and the lists are compacted
 * afterwards.
 */
#include "engine/anim/AnimationModule.h"


#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
void registerUiProperties() {
    // Registers once per process, so building another module does not overwrite setters registered
    // under these names since.
    static bool done = false;
    if (done) return;
    done = true;
    AnimatedProperties::registerFloat(
        "Image.fillAmount",
        [](GameObject& go, float v) { if (auto* i = go.getComponent<Image>()) i->setFillAmount(v); },
        [](GameObject& go) { auto* i = go.getComponent<Image>(); return i ? i->fillAmount() : 0.0f; });
    // The size is an int, so adding 0.5 before the cast rounds positive values: 14.4 gives 14 and
    // 14.5 gives 15.
    AnimatedProperties::registerFloat(
        "Text.fontSize",
        [](GameObject& go, float v) { if (auto* t = go.getComponent<Text>()) t->fontSize = static_cast<int>(v + 0.5f); },
        [](GameObject& go) { auto* t = go.getComponent<Text>(); return t ? static_cast<float>(t->fontSize) : 0.0f; });
}
}  // namespace

AnimationModule::AnimationModule() { registerUiProperties(); }

namespace {
// Adding a component twice has no effect, so it is not advanced twice per frame.
template <class T> void addTo(std::vector<Ref<T>>& list, T* a) {
    for (const auto& r : list)
        if (r.get() == a) return;
    list.emplace_back(a);
}
// While animating, removal leaves a hole so the walk by index stays valid.
template <class T> void removeFrom(std::vector<Ref<T>>& list, T* a, bool iterating, bool& dirty) {
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == a) {
            if (iterating) { it->reset(); dirty = true; } else list.erase(it);
            return;
        }
}
template <class T> void prune(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return r.get() == nullptr; });
}
}  // namespace

void AnimationModule::add(Animator* a) { addTo(animators_, a); }
void AnimationModule::add(Animation* a) { addTo(animations_, a); }
void AnimationModule::remove(Animator* a) { removeFrom(animators_, a, iterating_, dirty_); }
void AnimationModule::remove(Animation* a) { removeFrom(animations_, a, iterating_, dirty_); }

void AnimationModule::animate(float dt) {
    float unscaled = Time::unscaledDeltaTime();
    iterating_ = true;
    // The count is fixed before the walk, so an Animator added meanwhile waits for the next call.
    // Indexing stays valid even if the list reallocates.
    size_t n = animators_.size();
    for (size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i].get()) a->advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaled : dt);
        else dirty_ = true;
    // Counted only now, so an Animation enabled by an Animator's event above is still advanced in
    // this call.
    n = animations_.size();
    for (size_t i = 0; i < n; ++i)
        if (Animation* a = animations_[i].get()) a->advance(a->unscaledTime ? unscaled : dt);
        else dirty_ = true;
    iterating_ = false;
    if (dirty_) {
        prune(animators_);
        prune(animations_);
        dirty_ = false;
    }
}

void AnimationModule::sceneWillUnload() {}

}  // namespace eng
