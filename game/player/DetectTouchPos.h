#pragma once
#include "game/player/TouchZoneHint.h"

/// Touch-zone hint: white for the upper zone, green for the middle one.
class DetectTouchPos : public TouchZoneHint<DetectTouchPosTraits> {};
