/*
 * Turns the first tap into one delayed hand-over from the opening canvas to the home menu.
 */
#include "game/ui/LoadDelay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/Names.h"
#include "game/ui/SceneLoading.h"

LoadDelay::LoadDelay() {
    TT_OP(LoadDelay, thisCanvasOff);
    TT_OP(LoadDelay, canvasOff);
}

void LoadDelay::thisCanvasOff() {
    if (!once) return;
    // Cleared before the delay starts, so further taps during the wait schedule nothing; a second
    // run would flip the mute back.
    once = false;
    invoke("canvasOff", DelayTimeAfterFirstClick);
}

void LoadDelay::canvasOff() {
    if (eng::Canvas* c = ThisCanvas.get()) c->setEnabled(false);
    sceneflow::fade(_animatorBlackOut.get(), animparams::kFadeToClear);
    if (eng::AudioSource* s = _ASfromSounds.get()) s->setMute(!s->mute());
    if (eng::GameObject* home = canvasHomeMenu.get())
        if (auto* raycaster = home->getComponent<eng::GraphicRaycaster>()) raycaster->setEnabled(true);
}
