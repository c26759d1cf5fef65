/*
 * Produces repeatable value noise by hashing grid points and blending between them. valueNoise
 * mixes the four corners of a cell, and fractalNoise sums octaves of it. Positive periods wrap the
 * grid so the result tiles.
 */
#include <cmath>

#include "assets/Random.h"

namespace assets {

namespace {

int wrap(int v, int period) {
    if (period <= 0) return v;
    // The remainder keeps the sign of v, so -1 with period 4 gives -1 and is lifted to 3.
    const int m = v % period;
    return m < 0 ? m + period : m;
}

float lattice(int x, int y, std::uint32_t seed) {
    const std::uint32_t h =
        hash32(static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
               seed * 0xCB1AB31Fu);
    // 24 bits fit a float exactly, giving values from 0 to 1 inclusive.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

}  // namespace

float valueNoise(float x, float y, std::uint32_t seed, int periodX, int periodY) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = smooth(x - fx), ty = smooth(y - fy);
    const int x0 = wrap(ix, periodX), x1 = wrap(ix + 1, periodX);
    const int y0 = wrap(iy, periodY), y1 = wrap(iy + 1, periodY);
    const float a = lattice(x0, y0, seed), b = lattice(x1, y0, seed);
    const float c = lattice(x0, y1, seed), d = lattice(x1, y1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, std::uint32_t seed, int octaves, int periodX, int periodY) {
    float sum = 0.0f, weight = 1.0f, total = 0.0f, freq = 1.0f;
    for (int o = 0; o < octaves; ++o) {
        // Periods double with the frequency, so all octaves repeat over the same distance.
        const int scale = 1 << o;
        sum += weight * valueNoise(x * freq, y * freq, seed + static_cast<std::uint32_t>(o) * 101u,
                                   periodX * scale, periodY * scale);
        total += weight;
        weight *= 0.5f;
        freq *= 2.0f;
    }
    return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace assets
