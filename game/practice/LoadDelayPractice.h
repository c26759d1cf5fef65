#pragma once
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Empty_Start_Prac_Manager;

/// The lesson's entry canvas: its button starts the lesson a moment after the first tap (fade,
/// sound switch, then the lesson manager's banner).
class LoadDelayPractice : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> ThisCanvas;
    eng::Ref<eng::Animator> FadeAnimator;
    eng::Ref<eng::AudioSource> _ASfromSounds;
    float DelayTimeAfterFirstClick = 1.0f;
    eng::Ref<Empty_Start_Prac_Manager> _empty_start_prac_managerScript;

    LoadDelayPractice();
    /// The entry button's handler.
    void thisCanvasOff();
    void Delay();

private:
    bool pressed_ = false;
};
