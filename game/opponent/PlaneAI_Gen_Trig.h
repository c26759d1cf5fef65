#pragma once
/// Once the opponent's plane has taken a ball, the player's serve legs are over: the three
/// player-serve flags of both serve cubes are cleared.
#include "engine/core/Behaviour.h"

class PlaneAI_Gen_Trig : public eng::Behaviour {
public:
    void onCollisionEnter(const eng::Collision& c) override;
};
