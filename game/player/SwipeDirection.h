#pragma once
/// The direction rows every paddle input uses to read a swipe; the inputs differ only in where
/// the 45° rows start on each side and what they do when no row matches.
#include "engine/math/Math.h"

enum class SwipeDirection { FortyFiveUpRight, ThirtyUpRight, Up, ThirtyUpLeft, FortyFiveUpLeft, Down, None };

namespace swipedirection {

/// Lower bounds of the 45° rows, degrees above the horizontal.
struct FortyFiveStart {
    float right;
    float left;
};
/// Where the 45° rows end and the 30° rows begin, degrees above the horizontal.
inline constexpr float kFortyFiveEnd = 52.5f;
/// Where the 30° rows end, degrees above the horizontal.
inline constexpr float kThirtyEnd = 75.0f;
/// Half-width of the straight up and down rows, degrees from the vertical.
inline constexpr float kVerticalHalfWidth = 15.0f;
/// Slack on the inclusive bounds, degrees: a delta drawn exactly on a bound still lands on it
/// after the float round trip through atan.
inline constexpr float kBoundSlack = 1e-3f;

/// The first matching row for a swipe of `delta` pixels (x right, y up). A zero delta has no
/// angle and matches nothing.
SwipeDirection classify(eng::Vec2 delta, FortyFiveStart start);

/// Sets the direction flag of row `d` on a paddle input (its `swipeFortyFiveUpRight` ...
/// `swipeDown` fields); the other flags are left as they are. Returns false when no row matched.
template <class PaddleInput>
bool raiseFlag(PaddleInput& input, SwipeDirection d) {
    switch (d) {
        case SwipeDirection::FortyFiveUpRight: input.swipeFortyFiveUpRight = true; break;
        case SwipeDirection::ThirtyUpRight: input.swipeThirtyUpRight = true; break;
        case SwipeDirection::Up: input.swipeUp = true; break;
        case SwipeDirection::ThirtyUpLeft: input.swipeThirtyUpLeft = true; break;
        case SwipeDirection::FortyFiveUpLeft: input.swipeFortyFiveUpLeft = true; break;
        case SwipeDirection::Down: input.swipeDown = true; break;
        case SwipeDirection::None: return false;
    }
    return true;
}

}  // namespace swipedirection
