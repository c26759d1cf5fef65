/*
 * Picks the step of a balance count and moves the shown number by it.
 */
#include "game/profile/BalanceCounting.h"

#include <algorithm>

namespace balancecounting {

int32_t chooseStep(int32_t difference, int32_t threshold, int32_t small, int32_t large, int32_t previous) {
    if (difference < threshold) return small;
    if (difference > threshold) return large;
    return previous > 0 ? previous : small;
}

bool advance(int32_t& shown, int32_t target, int32_t step) {
    if (shown == target) return false;
    const int64_t gap = static_cast<int64_t>(target) - shown;
    // The remaining gap caps the move, so 95 towards 100 with step 10 moves 5; a step of 0 or less
    // counts as 1.
    const int64_t move = std::min<int64_t>(step > 0 ? step : 1, gap > 0 ? gap : -gap);
    shown = static_cast<int32_t>(shown + (gap > 0 ? move : -move));
    return true;
}

}  // namespace balancecounting
