#pragma once
#include "game/player/LegacyPaddleInput.h"

/// Oldest paddle input: as `InputControls4Stadium` with the forehand from x > -0.75 and
/// flatter orientations.
class InputControls : public LegacyPaddleInput<InputControlsTraits> {};
