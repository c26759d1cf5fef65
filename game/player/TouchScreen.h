#pragma once
#include "game/player/InitiateLobbing.h"
#include "game/player/InitiateRallies.h"
#include "game/player/SwipeBar.h"

class TouchScreen;
struct TouchScreenTraits {
    using Lobbing = InitiateLobbing;
    using Rallies = InitiateRallies;
    static void lob(Lobbing& s) { s.initiateLobbing(); }
    static void rally(Rallies& s) { s.initiateRallies(); }
};

/// The swipe bar of the match, legends and lesson scenes (on the swipe-bar canvas).
class TouchScreen : public SwipeBar<TouchScreen, TouchScreenTraits> {};
