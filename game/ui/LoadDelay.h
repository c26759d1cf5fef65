#pragma once
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

/// The first tap on the home menu's opening canvas: after `DelayTimeAfterFirstClick` seconds
/// the canvas goes, the fade clears, the menu sound's mute toggles and the first home canvas
/// takes clicks. Only the first call counts.
class LoadDelay : public eng::Behaviour {
public:
    eng::Ref<eng::Canvas> ThisCanvas;
    eng::Ref<eng::Animator> _animatorBlackOut;
    eng::Ref<eng::AudioSource> _ASfromSounds;
    /// The first home canvas, whose click detection comes on (set-up).
    eng::Ref<eng::GameObject> canvasHomeMenu;
    float DelayTimeAfterFirstClick = 1.0f;
    bool once = true;

    LoadDelay();
    void thisCanvasOff();
    void canvasOff();
};
