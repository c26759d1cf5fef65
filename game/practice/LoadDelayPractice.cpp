/*
 * Starts the lesson in two stages: the first tap schedules Delay, which hides the entry canvas,
 * triggers the fade, flips the sound and starts the lesson manager. Each reference is optional,
 * and a missing one skips only its own step.
 */
#include "game/practice/LoadDelayPractice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/practice/Empty_Start_Prac_Manager.h"
#include "game/practice/LessonNames.h"

LoadDelayPractice::LoadDelayPractice() {
    TT_OP(LoadDelayPractice, thisCanvasOff);
    TT_OP(LoadDelayPractice, Delay);
}

void LoadDelayPractice::thisCanvasOff() {
    // A second tap while the first waits would start the banner twice.
    if (pressed_) return;
    // Not cleared again in this class, so an instance starts the lesson once.
    pressed_ = true;
    invoke("Delay", DelayTimeAfterFirstClick);
}

void LoadDelayPractice::Delay() {
    if (eng::GameObject* canvas = ThisCanvas.get())
        if (auto* c = canvas->getComponent<eng::Canvas>()) c->setEnabled(false);
    if (eng::Animator* fade = FadeAnimator.get()) {
        fade->setTrigger(animparams::kBlackOutTrig);
        fade->setInteger(animparams::kBlackOutInt, 1);
    }
    // This flips the mute state rather than setting it, so the result depends on how the source
    // was set before.
    if (eng::AudioSource* s = _ASfromSounds.get()) s->setMute(!s->mute());
    if (Empty_Start_Prac_Manager* m = _empty_start_prac_managerScript.get()) m->getStart();
}
