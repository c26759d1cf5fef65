#pragma once
// Reading back what a render test drew: screen positions are pixels from the bottom-left, as
// the cameras report them; the image's row 0 is the top.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/Image.h"

namespace tt_test {

struct Rgb {
    float r, g, b;
    float luma() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
};

inline Rgb pixel(const assets::Image& img, float sx, float sy) {
    const int x = std::clamp(static_cast<int>(std::floor(sx)), 0, img.width - 1);
    const int y = std::clamp(img.height - 1 - static_cast<int>(std::floor(sy)), 0, img.height - 1);
    const uint8_t* p = img.rgba.data() + (static_cast<size_t>(y) * img.width + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

/// Skin (the players' arms), lit or in its own shade: warm, with far more green than the red
/// floor has and more red than the table's blue-green.
inline bool isSkin(Rgb c) { return c.r > 0.35f && c.g > 0.6f * c.r && c.g > c.b && c.r > c.b + 0.08f; }

/// A skin pixel within `radius` pixels of (sx, sy).
inline bool skinNear(const assets::Image& img, float sx, float sy, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (isSkin(pixel(img, sx + static_cast<float>(dx), sy + static_cast<float>(dy)))) return true;
    return false;
}

}  // namespace tt_test
