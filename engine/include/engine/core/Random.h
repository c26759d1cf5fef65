#pragma once
/// The engine's one random source: seeded, so the same seed and inputs replay the same run.
#include <cstdint>

#include "engine/math/Math.h"

namespace eng {

class Random {
public:
    static void initState(uint64_t seed);
    /// Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    /// Uniform real in [minInclusive, maxInclusive].
    static float range(float minInclusive, float maxInclusive);
    /// Uniform real in [0, 1].
    static float value();
    static Vec3 insideUnitSphere();
    static Vec2 insideUnitCircle();
    static uint64_t nextBits();
};

}  // namespace eng
