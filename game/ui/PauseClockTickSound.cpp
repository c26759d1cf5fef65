#include "game/ui/PauseClockTickSound.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Names.h"
#include "game/match/LegendsLadder.h"

namespace {
// The standard match and the legend matches, which have no practice clock.
bool inStandardMatch() {
    const std::string& scene = eng::SceneManager::activeSceneName();
    return scene == scenes::kStandardMatch || legends::rungOfScene(scene);
}

eng::AudioSource* clockSource() {
    eng::GameObject* go = eng::GameObject::find(objects::kClockTickText);
    return go ? go->getComponent<eng::AudioSource>() : nullptr;
}
}  // namespace

PauseClockTickSound::PauseClockTickSound() { TT_OP(PauseClockTickSound, pauseClockTickSound); }

void PauseClockTickSound::awake() {
    if (!inStandardMatch()) tickSource = clockSource();
}

void PauseClockTickSound::pauseClockTickSound() {
    if (inStandardMatch()) return;
    if (eng::AudioSource* s = tickSource.get()) s->pause();
}

UnpauseClockTickSound::UnpauseClockTickSound() { TT_OP(UnpauseClockTickSound, unpauseClockTickSound); }

// The matches have no practice clock, and nothing of it was paused.
void UnpauseClockTickSound::awake() {
    if (!inStandardMatch()) tickSource = clockSource();
}

void UnpauseClockTickSound::unpauseClockTickSound() {
    if (eng::AudioSource* s = tickSource.get()) s->unPause();
}
