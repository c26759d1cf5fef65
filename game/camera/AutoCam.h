#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

/// Match camera on "CameraHolder".
///
/// This file holds the field the shot families write; the camera's turning is added by the
/// camera's own code.
class AutoCam : public eng::Behaviour {
public:
    /// Expected landing point on the player's half (metres); only its x is used.
    eng::Vec3 _AnticipatedMSPos;
    /// How fast the camera re-centres after a rally (written by the ball's lost-ball checker:
    /// 10 after a point, 5 for a new ball).
    float _centeringSpeed = 5.0f;
};
