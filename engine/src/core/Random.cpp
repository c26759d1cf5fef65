/*
 * Draws numbers and points from one process-wide generator, so each result depends on the draws
 * made before it. Until initState() is called the seed is 1, so runs that draw alike get the same
 * sequence.
 */
#include "engine/core/Random.h"

namespace eng {

namespace {
// xoshiro256**: small, fast, and the same sequence on every platform.
struct Xoshiro {
    uint64_t s[4] = {1, 2, 3, 4};
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t next() {
        uint64_t result = rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0]; s[3] ^= s[1]; s[1] ^= s[2]; s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
    // The four words come from four different counter values through a reversible mix, so they
    // differ and the state cannot be all zero, which would yield zeros forever.
    void seed(uint64_t seed) {
        for (auto& v : s) {  // splitmix64
            seed += 0x9e3779b97f4a7c15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            v = z ^ (z >> 31);
        }
    }
};
Xoshiro& rng() {
    static Xoshiro r = [] { Xoshiro x; x.seed(1); return x; }();
    return r;
}
}  // namespace

void Random::initState(uint64_t seed) { rng().seed(seed); }
uint64_t Random::nextBits() { return rng().next(); }

int Random::range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns the minimum without using up a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // The high half of the 128-bit product scales 64 bits to 0..span-1: for range(1, 7) span is 6,
    // and a draw of 2^63 gives 3, so the result is 4.
    uint64_t r = static_cast<uint64_t>((static_cast<unsigned __int128>(rng().next()) * span) >> 64);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps: both ends are reachable.
    return static_cast<float>(static_cast<double>(rng().next() >> 40) / 16777215.0);
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vec3 Random::insideUnitSphere() {
    // Points in the cube are redrawn until one falls inside the sphere, so the number of draws
    // varies.
    for (;;) {
        Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace eng
