#pragma once
#include "engine/core/Behaviour.h"

/// The opponent's rally return plane (tagged "PlaneAI").
///
/// This file holds the fields the opponent's return angle reads; the return logic and the
/// legend flags' set-up on creation are added by the return plane's own code.
class PlaneAI_Trigger_III : public eng::Behaviour {
public:
    /// Gate, set by the player's hit triggers.
    bool isAllowedTrigger = true;
    bool incomingBallLow = false;        ///< the ball arrived below y = 0.8
    bool incomingBallMidheight = false;  ///< the ball arrived at 0.8 <= y < 1.1
    /// The legend's forehand / backhand placement choice.
    bool FH = false;
    bool BH = false;
    /// Legend flags.
    bool Oken = false;
    bool Grolt = false;
    bool Vorn = false;
    bool Lustro = false;
    bool Brisko = false;
};
