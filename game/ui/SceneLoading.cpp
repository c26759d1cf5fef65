/*
 * Carries the shared steps of a scene change: switching the input, playing the fade and requesting
 * the load. The button base turns the input off first, and load turns it back on when the scene
 * name is unknown.
 */
#include "game/ui/SceneLoading.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Names.h"
#include "game/match/LegendsLadder.h"

namespace sceneflow {

void setUiInput(bool on) {
    // Without an engine there is no scene to search.
    if (!eng::Engine::exists()) return;
    // Stops at the first event system found under the root objects.
    for (eng::GameObject* root : eng::Engine::get().scene().rootObjects())
        if (eng::EventSystem* events = root->getComponentInChildren<eng::EventSystem>(true)) {
            events->setEnabled(on);
            return;
        }
}

bool load(const std::string& name) {
    if (!eng::SceneRegistry::has(name)) {
        eng::Log::error("Scene change: no scene named \"", name, "\"; staying in \"", eng::SceneManager::activeSceneName(), "\"");
        setUiInput(true);
        return false;
    }
    eng::SceneManager::loadScene(name);
    return true;
}

void setIntAndTrigger(eng::Animator* animator, const char* intName, int value, const char* trigger) {
    if (!animator) return;
    // The integer goes in before the trigger, so a transition fired by the trigger sees the new
    // value.
    animator->setInteger(intName, value);
    animator->setTrigger(trigger);
}

void fade(eng::Animator* fadeAnimator, int value) {
    setIntAndTrigger(fadeAnimator, animparams::kBlackOutInt, value, animparams::kBlackOutTrig);
}

const char* lessonScene(int lesson) {
    static constexpr std::array<const char*, 9> kLessons = {scenes::kP1,      scenes::kPBH,       scenes::kP1II,
                                                            scenes::kPBHII,   scenes::kPFHBH,     scenes::kPBHMidFH,
                                                            scenes::kPStepAroundFH, scenes::kPBlock, scenes::kPRandom};
    // Lessons count from 1 and the array from 0: lesson 4 gives kLessons[3], which is kPBHII,
    // while 0 and 10 give nullptr.
    return lesson >= 1 && lesson <= 9 ? kLessons[static_cast<size_t>(lesson - 1)] : nullptr;
}

const char* legendScene(int opponent) {
    // The scene comes from the legends ladder, so an opponent without a rung gives nullptr.
    const legends::Rung* r = legends::rung(opponent);
    return r ? r->scene : nullptr;
}

}  // namespace sceneflow
