#pragma once
#include "game/player/LegacyPaddleInput.h"

/// Older paddle input: follows touch 0, turns towards a fixed forehand (x > 0) or backhand
/// orientation, measures the swipe from where the finger went down.
class InputControls4Stadium : public LegacyPaddleInput<InputControls4StadiumTraits> {};
