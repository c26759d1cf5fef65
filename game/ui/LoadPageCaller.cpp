/*
 * Shows a loading page with the sound off, then takes it down after a fixed time.
 */
#include "game/ui/LoadPageCaller.h"

#include "game/core/Names.h"
#include "game/ui/SceneLoading.h"

LoadPageCaller::LoadPageCaller() { TT_OP(LoadPageCaller, LoadPageDone); }

void LoadPageCaller::awake() {
    sceneflow::setIntAndTrigger(_animator.get(), animparams::kMenuInt, 3, animparams::kMenuTrigger);
    if (eng::AudioListener* l = _audioListener.get()) l->setEnabled(false);
    invoke("LoadPageDone", kPageSeconds);
}

// Undoes what creation set up: the listener silenced there is enabled again, and the animator
// moves from 3 to 4.
void LoadPageCaller::LoadPageDone() {
    for (auto& go : gameobjects)
        if (go) go->setActive(false);
    sceneflow::setIntAndTrigger(_animator.get(), animparams::kMenuInt, 4, animparams::kMenuTrigger);
    if (eng::AudioListener* l = _audioListener.get()) l->setEnabled(true);
}
