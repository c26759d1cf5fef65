#pragma once
/// A fixed serve spot made of a solid collider: the live ball hitting it takes the first leg of
/// the opponent's type-A serve (`AcquireTargetMS`, stop, `LaunchToMS` of `PingPong_Behaviour_S1`).
#include "engine/core/Behaviour.h"

class ServeSpotTrigger : public eng::Behaviour {
public:
    void onCollisionEnter(const eng::Collision& c) override;
};
