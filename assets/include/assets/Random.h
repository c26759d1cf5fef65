#pragma once

#include <cstdint>

namespace assets {

/// Small deterministic generator (SplitMix64). Every generator in this
/// library owns one with a fixed seed, so the same call always yields the
/// same art and sound on every platform.
class Rng {
public:
    /// Starts the sequence from `seed`; equal seeds give equal sequences.
    explicit constexpr Rng(std::uint64_t seed) : state_(seed) {}

    /// Next raw 64-bit value.
    constexpr std::uint64_t nextU64() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    /// Uniform real in [0, 1).
    constexpr double nextDouble() { return static_cast<double>(nextU64() >> 11) * 0x1.0p-53; }

    /// Uniform real in [lo, hi).
    constexpr float range(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(nextDouble());
    }

    /// Uniform integer in [0, n); n must be positive.
    constexpr int below(int n) {
        return static_cast<int>(nextU64() % static_cast<std::uint64_t>(n));
    }

    /// True with probability `p`.
    constexpr bool chance(double p) { return nextDouble() < p; }

    /// Uniform real in [-1, 1), the usual white-noise sample.
    constexpr float bipolar() { return static_cast<float>(nextDouble() * 2.0 - 1.0); }

private:
    std::uint64_t state_;
};

/// Stateless integer hash, used for lattice noise so a pixel's value does
/// not depend on drawing order.
constexpr std::uint32_t hash32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

/// Smooth value noise in [0, 1] on a unit lattice. `periodX`/`periodY`
/// (lattice cells, 0 = no wrap) make it tile, which the looping sprite
/// animations rely on.
float valueNoise(float x, float y, std::uint32_t seed, int periodX = 0, int periodY = 0);

/// Sum of `octaves` value-noise layers, each twice the frequency and half
/// the weight of the previous, normalised to [0, 1]. Periods double with
/// the frequency so tiling survives.
float fractalNoise(float x, float y, std::uint32_t seed, int octaves, int periodX = 0,
                   int periodY = 0);

}  // namespace assets
