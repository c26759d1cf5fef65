/*
 * Sorts a swipe into a direction row by its angle, with the signs of the delta choosing the side.
 * The rows are tested in a fixed order and the first match wins; no state is kept between calls.
 */
#include "game/player/SwipeDirection.h"

#include <cmath>

namespace swipedirection {

namespace {
bool within(float v, float lo, float hi) { return v >= lo - kBoundSlack && v <= hi + kBoundSlack; }
}  // namespace

SwipeDirection classify(eng::Vec2 delta, FortyFiveStart start) {
    const double ax = std::fabs(static_cast<double>(delta.x));
    const double ay = std::fabs(static_cast<double>(delta.y));
    if (ax == 0.0 && ay == 0.0) return SwipeDirection::None;
    // a from the horizontal, b from the vertical; atan2 keeps both finite on the axes.
    const float a = static_cast<float>(std::atan2(ay, ax) * eng::kRad2Deg);
    const float b = static_cast<float>(std::atan2(ax, ay) * eng::kRad2Deg);
    const bool up = delta.y > 0, down = delta.y < 0, right = delta.x > 0, left = delta.x < 0;

    if (up && right && within(a, start.right, kFortyFiveEnd)) return SwipeDirection::FortyFiveUpRight;
    // The lower bound is strict because 52.5 belongs to the 45° row: a delta of (30, 40) gives a =
    // 53.13 and lands here.
    if (up && right && a > kFortyFiveEnd && a <= kThirtyEnd + kBoundSlack) return SwipeDirection::ThirtyUpRight;
    // Tested before the left 30° row, so in the thin slack just past 75° a left swipe reads as
    // `Up` while a right one is still `ThirtyUpRight`.
    if (up && b < kVerticalHalfWidth) return SwipeDirection::Up;
    if (up && left && a > kFortyFiveEnd && a <= kThirtyEnd + kBoundSlack) return SwipeDirection::ThirtyUpLeft;
    if (up && left && within(a, start.left, kFortyFiveEnd)) return SwipeDirection::FortyFiveUpLeft;
    // Downward swipes have this one row; at 15° or more from the vertical they end as `None`.
    if (down && b < kVerticalHalfWidth) return SwipeDirection::Down;
    return SwipeDirection::None;
}

}  // namespace swipedirection
