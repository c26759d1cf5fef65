#pragma once
#include "engine/core/Behaviour.h"

/// On the ball: a new ball in a match or legend scene lets the camera re-centre gently.
class Ball_Null_Notification : public eng::Behaviour {
public:
    void awake() override;
};
