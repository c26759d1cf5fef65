#pragma once
/// The plain rally return plane: every live ball that hits it goes back with the opponent's rally return.
#include "engine/core/Behaviour.h"

class PlaneAI_Trigger : public eng::Behaviour {
public:
    /// On a collision with the live ball: sound, `AcquireTargetMS`, stop, `LaunchToMS`.
    void onCollisionEnter(const eng::Collision& c) override;
};
