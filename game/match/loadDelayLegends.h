#pragma once
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/camera/InitialCameraManager.h"

/// The legend match's entry canvas: a second after its start button, the canvas and its camera
/// go, the fade clears, the match sounds start and the entry cut-scene begins.
class loadDelayLegends : public eng::Behaviour {
public:
    float DelayTimeAfterFirstClick = 1.0f;
    /// The entry canvas (set-up).
    eng::Ref<eng::GameObject> ThisCanvas;
    /// The full-screen fade (set-up; may be absent).
    eng::Ref<eng::Animator> FadeAnimator;
    /// The match's sounds, off until the cut-scene (set-up).
    eng::Ref<eng::GameObject> Empty_Sound_Manager;
    /// Switches to the cut-scene camera (set-up).
    eng::Ref<InitialCameraManager> _initialCamManScript;
    /// Present and not used.
    eng::Ref<eng::AudioSource> _ASfromSounds;

    loadDelayLegends();
    /// Button.
    void thisCanvasOff();
    void Delay();
};
