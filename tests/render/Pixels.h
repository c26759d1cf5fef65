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

}  // namespace tt_test
