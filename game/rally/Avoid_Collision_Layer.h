#pragma once
#include "engine/core/Behaviour.h"

/// On the ball: inside the net band the paddle layer ignores the ball's partner layer, outside
/// it they collide again; exactly on the band's edge nothing changes.
class Avoid_Collision_Layer : public eng::Behaviour {
public:
    void fixedUpdate() override;
};
