/*
 * Passes centring speeds to the match camera, which awake looks up once and keeps. Both notify
 * operations go through setCenteringSpeed.
 */
#include "game/core/Ball_Checker_If_Null.h"

#include "engine/core/GameObject.h"
#include "game/camera/AutoCam.h"
#include "game/core/Names.h"

Ball_Checker_If_Null::Ball_Checker_If_Null() {
    TT_OP(Ball_Checker_If_Null, notify_AutoCam_E7);
    TT_OP(Ball_Checker_If_Null, notify_AutoCam_E7_Two);
}

void Ball_Checker_If_Null::awake() {
    if (eng::GameObject* holder = eng::GameObject::findWithTag(tags::kCameraHolder))
        _AutoCam = holder->getComponent<AutoCam>();
}

void Ball_Checker_If_Null::notify_AutoCam_E7() { setCenteringSpeed(kScoredCentering); }

void Ball_Checker_If_Null::notify_AutoCam_E7_Two() { setCenteringSpeed(kNewBallCentering); }

void Ball_Checker_If_Null::setCenteringSpeed(float speed) {
    // Stored before the camera test, so requestedCenteringSpeed reports the request even when no
    // camera was found.
    requested_ = speed;
    if (AutoCam* cam = _AutoCam.get()) cam->_centeringSpeed = speed;
}
