#pragma once
/// The opponent's answer to the player's lobs: from the smash pose, a live ball that hits the
/// plane while allowed goes back as the flat smash.
#include "engine/core/Behaviour.h"

class PlaneAI_Trigger_IV : public eng::Behaviour {
public:
    /// Gate, set by the player's hit triggers (on for lobs, off for rallies). Default false.
    bool isAllowedTrigger = false;

    /// While allowed, on a collision with the live ball: sound, `PingPong_Behaviour_SM`'s
    /// `AcquireTargetMS`, stop, `LaunchToMS`.
    void onCollisionEnter(const eng::Collision& c) override;
};
