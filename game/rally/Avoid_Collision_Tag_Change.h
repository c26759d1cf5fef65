#pragma once
#include "engine/core/Behaviour.h"

/// On the practice ball: inside the net band a "PingPongBall" is tagged "PingPongBall_Dub", so
/// nothing that looks for the live ball takes it there; outside the band it is tagged back.
class Avoid_Collision_Tag_Change : public eng::Behaviour {
public:
    void fixedUpdate() override;
};
