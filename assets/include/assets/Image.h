#pragma once

// 8-bit RGBA images and the 2D drawing verbs the sprites are painted with.
//
// Pixel (x, y) covers [x, x+1) x [y, y+1); row 0 is the top. Shapes take
// float coordinates in pixels and are antialiased by coverage, blending
// source-over onto what is already there.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Colour.h"
#include "assets/Mesh.h"

namespace assets {

/// Straight-alpha RGBA8 image, rows top to bottom, 4 bytes per pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// New `width` x `height` image filled with `fill` (transparent by default).
Image makeImage(int width, int height, Colour fill = palette::kTransparent);

/// Pixel as a Colour; outside the image reads transparent.
Colour getPixel(const Image& image, int x, int y);

/// Overwrites one pixel (no blending); outside the image is ignored.
void setPixel(Image& image, int x, int y, Colour colour);

/// Blends `colour` over one pixel with extra opacity `coverage` (0..1).
void blendPixel(Image& image, int x, int y, Colour colour, float coverage = 1.0f);

/// Axis-aligned rectangle from (x, y) of size w x h pixels.
void fillRect(Image& image, float x, float y, float w, float h, Colour colour);

/// Rectangle with corners rounded by `radius` pixels.
void fillRoundedRect(Image& image, float x, float y, float w, float h, float radius, Colour colour);

/// Outline of a rounded rectangle, `width` pixels wide, centred on its edge.
void strokeRoundedRect(Image& image, float x, float y, float w, float h, float radius, float width,
                       Colour colour);

/// Filled disc of radius `r` pixels centred at (cx, cy).
void fillCircle(Image& image, float cx, float cy, float r, Colour colour);

/// Ring of radius `r`, `width` pixels wide, centred on the circle.
void strokeCircle(Image& image, float cx, float cy, float r, float width, Colour colour);

/// Filled ellipse with half-axes rx, ry.
void fillEllipse(Image& image, float cx, float cy, float rx, float ry, Colour colour);

/// Line with round caps, `width` pixels thick.
void drawLine(Image& image, float x0, float y0, float x1, float y1, float width, Colour colour);

/// Filled simple polygon (any winding, even-odd rule), points in pixels.
void fillPolygon(Image& image, const std::vector<Vec2>& points, Colour colour);

/// Arc of a circle from angle a0 to a1 (radians, 0 = +x, growing clockwise on
/// screen since y points down), round caps.
void drawArc(Image& image, float cx, float cy, float r, float a0, float a1, float width, Colour colour);

/// Blends a gradient over the rectangle: `from` at its top (or left when
/// `horizontal`), `to` at the opposite side.
void fillGradient(Image& image, float x, float y, float w, float h, Colour from, Colour to,
                  bool horizontal = false);

/// Blends a radial gradient: `inner` at the centre fading to `outer` at radius r.
void fillRadialGradient(Image& image, float cx, float cy, float r, Colour inner, Colour outer);

/// Darkens or lightens each pixel's RGB by up to +-`amount` of fractal noise
/// with `cellSize`-pixel features; alpha kept. Deterministic in `seed`.
void addNoise(Image& image, float amount, float cellSize, std::uint32_t seed);

/// Blends `src` onto `dst` with its top-left corner at (x, y).
void blit(Image& dst, const Image& src, int x, int y);

/// Width in pixels of `text` in the built-in 5x7 font at `scale`.
float measureText(std::string_view text, float scale);

/// Draws `text` in the built-in 5x7 font (A-Z, 0-9, space and . , ! ? - + : / ' % $),
/// each font pixel `scale` image pixels, top-left at (x, y). Lowercase draws as uppercase.
void drawText(Image& image, float x, float y, std::string_view text, float scale, Colour colour);

/// Draws `text` centred horizontally on `cx`, top at y.
void drawTextCentred(Image& image, float cx, float y, std::string_view text, float scale,
                     Colour colour);

/// PNG file bytes (8-bit RGBA, zlib stored blocks, no compression): valid
/// for any decoder, large but dependency-free.
std::vector<std::uint8_t> encodePng(const Image& image);

/// CRC-32 (IEEE, as PNG uses) of `size` bytes.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);

/// Adler-32 (as zlib uses) of `size` bytes.
std::uint32_t adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler = 1);

/// Writes `bytes` to `path`; false when the file cannot be written.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace assets
