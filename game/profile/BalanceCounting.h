#pragma once
#include <cstdint>

/// The counting animation the two balance counters share.
namespace balancecounting {

/// The step for a count over `difference`: below `threshold` the small step, above it the large
/// one, at exactly `threshold` the previous step (or the small one before any). Decreases are
/// negative differences and so always count with the small step.
int32_t chooseStep(int32_t difference, int32_t threshold, int32_t small, int32_t large, int32_t previous);

/// One frame of the count: moves `shown` towards `target` by `step`, never past it (an amount
/// that is not a multiple of the step still lands exactly). False once they are equal.
bool advance(int32_t& shown, int32_t target, int32_t step);

}  // namespace balancecounting
