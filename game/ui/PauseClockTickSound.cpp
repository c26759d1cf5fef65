#include "game/ui/PauseClockTickSound.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/Names.h"

namespace {
bool inStandardMatch() { return eng::SceneManager::activeSceneName() == scenes::kStandardMatch; }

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

// The standard match has no practice clock, and nothing of it was paused.
void UnpauseClockTickSound::awake() {
    if (!inStandardMatch()) tickSource = clockSource();
}

void UnpauseClockTickSound::unpauseClockTickSound() {
    if (eng::AudioSource* s = tickSource.get()) s->unPause();
}
