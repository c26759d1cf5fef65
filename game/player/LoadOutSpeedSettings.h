#pragma once
#include "engine/core/Behaviour.h"

/// Every scene starts at the chosen speed: calls `UnFreeze` of the `freeze` on its own object.
class LoadOutSpeedSettings : public eng::Behaviour {
public:
    /// On start rather than awake, so the profile has loaded whatever the creation order.
    void start() override;
};
