#pragma once
/// The legend return plane: every live ball that hits it goes back with the legend return's three points.
#include "engine/core/Behaviour.h"

class PlaneAI_Trigger_II : public eng::Behaviour {
public:
    /// On a collision with the live ball: sound, `AcquireTargetMS`, stop, `LaunchToMS`.
    void onCollisionEnter(const eng::Collision& c) override;
};
