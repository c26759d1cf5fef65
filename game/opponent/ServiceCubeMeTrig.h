#pragma once
#include "engine/core/Behaviour.h"

/// Serve cube on the player's half: relaunches a serve at its bounce.
///
/// This file holds the gates a returned ball clears; the serve legs are added by the serve
/// cubes' own code.
class ServiceCubeMeTrig : public eng::Behaviour {
public:
    bool isAllowedToTrigger = false;
    bool isAllowedToTriggerB = false;
};
