#pragma once
#include "engine/core/Behaviour.h"

/// Where the player's paddle holder stands: the location bands the return aims depend on.
///
/// This file holds the fields the shot families read; the per-frame band computation is added
/// by the paddle's own code.
class BatMeLocation : public eng::Behaviour {
public:
    bool batMeAtFront = false;  ///< holder z > -1.8
    bool batMeAtMed = false;    ///< -2.1 < holder z <= -1.8
    bool batMeAtRight = false;  ///< 0.25 <= holder x < 0.95
    bool batMeAtMid = false;    ///< -0.25 < holder x < 0.25
    bool batMeAtLeft = false;   ///< -0.95 < holder x <= -0.25
    /// Depth band relative to the invisible blocks, and side of the "Empty_Front" axis.
    bool _infrontofIBs = false;
    bool betweenTwoIBs = false;
    bool behindIbs = false;
    bool Right_Of_Axis = false;
    bool Left_Of_Axis = false;
};
