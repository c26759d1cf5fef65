#pragma once

#include <cstdint>

namespace assets {

/// Straight (not premultiplied) RGBA colour, each channel 0..1.
struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

/// Colour from a 0xRRGGBB literal, opaque unless `alpha` says otherwise.
constexpr Colour rgb(std::uint32_t hex, float alpha = 1.0f) {
    return Colour{static_cast<float>((hex >> 16) & 0xFFu) / 255.0f,
                  static_cast<float>((hex >> 8) & 0xFFu) / 255.0f,
                  static_cast<float>(hex & 0xFFu) / 255.0f, alpha};
}

/// Linear blend of two colours, t = 0 gives `a`, t = 1 gives `b`.
constexpr Colour mix(Colour a, Colour b, float t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                  a.a + (b.a - a.a) * t};
}

/// RGB multiplied by `factor` (alpha kept); values above 1 are not clamped here.
constexpr Colour scaled(Colour c, float factor) {
    return Colour{c.r * factor, c.g * factor, c.b * factor, c.a};
}

/// The same colour with another alpha.
constexpr Colour withAlpha(Colour c, float alpha) { return Colour{c.r, c.g, c.b, alpha}; }

namespace palette {
inline constexpr Colour kWhite = rgb(0xFFFFFF);
inline constexpr Colour kBlack = rgb(0x000000);
inline constexpr Colour kTransparent = Colour{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Colour kTableTop = rgb(0x1B4F5C);      // dark blue-green
inline constexpr Colour kTableLine = rgb(0xF4F4F0);
inline constexpr Colour kRubberRed = rgb(0xC8102E);
inline constexpr Colour kRubberBlack = rgb(0x1A1A1A);
inline constexpr Colour kBallWhite = rgb(0xF7F7F2);
inline constexpr Colour kBallOrange = rgb(0xFF8C1A);
inline constexpr Colour kGold = rgb(0xF2C230);
inline constexpr Colour kPink = rgb(0xFF6FB0);
}  // namespace palette

}  // namespace assets
