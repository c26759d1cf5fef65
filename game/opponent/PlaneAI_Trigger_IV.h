#pragma once
#include "engine/core/Behaviour.h"

/// The opponent's return plane for the player's lobs (answered with a smash).
///
/// This file holds the gate the player's hit triggers set; the return itself is added by the
/// return plane's own code.
class PlaneAI_Trigger_IV : public eng::Behaviour {
public:
    /// Gate, set by the player's hit triggers.
    bool isAllowedTrigger = false;
};
