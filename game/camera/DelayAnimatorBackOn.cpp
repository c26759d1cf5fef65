/*
 * Stops the rotator first and leaves the swap back to a delayed call made by name; an empty
 * reference is skipped, so the other half still runs.
 */
#include "game/camera/DelayAnimatorBackOn.h"

DelayAnimatorBackOn::DelayAnimatorBackOn() {
    TT_OP(DelayAnimatorBackOn, camHolderAnimatorBackOn);
    TT_OP(DelayAnimatorBackOn, backOn);
}

void DelayAnimatorBackOn::camHolderAnimatorBackOn() {
    if (CameraRotator* r = _cameraRotator.get()) r->setEnabled(false);
    invoke("backOn", _DelayTime);
}

void DelayAnimatorBackOn::backOn() {
    if (CameraRotator* r = _cameraRotator.get()) r->setEnabled(true);
    if (eng::Animator* a = _CamHolderAnimator.get()) a->setEnabled(false);
}
