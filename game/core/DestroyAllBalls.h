#pragma once
#include "engine/core/Behaviour.h"

/// Clears the table for a button or an animation: removes the live ball under each of its tags.
class DestroyAllBalls : public eng::Behaviour {
public:
    DestroyAllBalls();
    /// Destroys one object of each tag "PingPongBall", "PingPongBall_P", "PingPongBall_Dub"
    /// and "PingPong_Bypass", where present.
    void destroyAllBalls();
};
