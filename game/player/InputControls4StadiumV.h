#pragma once
#include "engine/core/Behaviour.h"

/// Touch input of the player's paddle holder ("Player_Bat_Holder"): the swipe flags every
/// shot table reads and clears.
///
/// This file holds the fields the shot families read; the touch-following frame update and the
/// swipe classification are added by the paddle's own code.
class InputControls4StadiumV : public eng::Behaviour {
public:
    /// Swipe direction flags; sticky until a sampling step or the shot that used them clears them.
    bool swipeFortyFiveUpRight = false;
    bool swipeThirtyUpRight = false;
    bool swipeUp = false;
    bool swipeThirtyUpLeft = false;
    bool swipeFortyFiveUpLeft = false;
    bool swipeDown = false;
    bool swipeOthers = false;
    /// Swipe speed flags.
    bool swipeFast = false;
    bool swipeSlow = false;
};
