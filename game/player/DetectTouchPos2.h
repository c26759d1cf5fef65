#pragma once
#include "game/player/TouchZoneHint.h"

/// Touch-zone hint: green for the upper zone, white for the middle one; shows the
/// "ThumbReturnText" text in the upper zone and hides it in the middle one.
class DetectTouchPos2 : public TouchZoneHint<DetectTouchPos2Traits> {};
