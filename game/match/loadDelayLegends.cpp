/*
 * Hands the view over to the cut-scene after a delay: thisCanvasOff only schedules Delay, which
 * does all the switching in one call. Each step checks its own reference, so a missing one does
 * not stop the rest.
 */
#include "game/match/loadDelayLegends.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

loadDelayLegends::loadDelayLegends() {
    TT_OP(loadDelayLegends, thisCanvasOff);
    TT_OP(loadDelayLegends, Delay);
}

void loadDelayLegends::thisCanvasOff() { invoke("Delay", DelayTimeAfterFirstClick); }

void loadDelayLegends::Delay() {
    if (eng::GameObject* canvas = ThisCanvas.get()) {
        // Only the Canvas component is disabled; the object itself stays active.
        if (eng::Canvas* c = canvas->getComponent<eng::Canvas>()) c->setEnabled(false);
    }
    if (eng::Animator* fade = FadeAnimator.get()) {
        fade->setTrigger("BlackOutTrig");
        fade->setInteger("BlackOutInt", 1);
    }
    if (eng::GameObject* sounds = Empty_Sound_Manager.get()) sounds->setActive(true);
    // This object's own listener and camera go off before the camera manager is woken.
    if (auto* listener = getComponent<eng::AudioListener>()) listener->setEnabled(false);
    if (auto* camera = getComponent<eng::Camera>()) camera->setEnabled(false);
    if (InitialCameraManager* cams = _initialCamManScript.get()) cams->setAwake();
    else eng::Log::error("loadDelayLegends: no camera manager; the cut-scene cannot start");
}
