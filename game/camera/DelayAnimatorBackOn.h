#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "game/camera/CameraRotator.h"

/// The camera holder's animation hands the camera back to the idle rotation: the rotation stops
/// at once and, `_DelayTime` seconds later, comes back while the holder's animator goes off.
class DelayAnimatorBackOn : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> _CamHolderAnimator;
    eng::Ref<CameraRotator> _cameraRotator;
    float _DelayTime = 1.0f;

    DelayAnimatorBackOn();
    void camHolderAnimatorBackOn();
    void backOn();
};
