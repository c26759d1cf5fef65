/*
 * Paints anti-aliased shapes and text into an 8-bit RGBA image with straight alpha, and encodes
 * the result as PNG. Most shapes are given as a signed distance in pixels, which a shared loop
 * turns into coverage; polygons and text add up covered area in a buffer of their own. Either way
 * the coverage ends in blendPixel, which clips to the image and composites over what is there, so
 * the order of drawing calls decides what lies on top. Coordinates are continuous with row 0 at
 * the top, and pixel x has its centre at x + 0.5. The encoder wraps the rows in uncompressed
 * deflate blocks, so it needs no compression library.
 */
#include "assets/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>

#include "Font.h"
#include "assets/Random.h"

namespace assets {

namespace {

// Clamping first lets callers pass sums that overshoot, as addNoise does. Rounding goes to the
// nearest step, so 0.5 becomes 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A ramp one pixel wide centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and +0.5 gives 0.
float coverageOf(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

// Evaluates a signed distance (pixels, negative inside) at each pixel
// centre in the box and blends by coverage.
template <class Sdf>
void shade(Image& image, float x0, float y0, float x1, float y1, Colour colour, Sdf sdf) {
    // The box grows by a pixel because the coverage ramp reaches half a pixel beyond the shape. It
    // is then clipped to the image, with the upper bounds exclusive, so a shape wholly outside
    // runs no iterations.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1.0f)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1.0f)));
    const int ix1 = std::min(image.width, static_cast<int>(std::ceil(x1 + 1.0f)));
    const int iy1 = std::min(image.height, static_cast<int>(std::ceil(y1 + 1.0f)));
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            const float c = coverageOf(sdf(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            if (c > 0.0f) blendPixel(image, x, y, colour, c);
        }
    }
}

// Measures from an inner box shrunk by the corner radius, then subtracts that radius. The cap at
// half the shorter side turns an oversized radius into a capsule: 40 x 20 with radius 15 uses 10.
float roundedRectDistance(float px, float py, float x, float y, float w, float h, float radius) {
    const float r = std::min(radius, std::min(w, h) * 0.5f);
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const float qx = std::abs(px - cx) - (w * 0.5f - r);
    const float qy = std::abs(py - cy) - (h * 0.5f - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The root is the distance outside the inner box and is 0 within it, where the min term takes
    // over. At the centre of a 40 x 20 box with radius 5, qx is -15 and qy is -5, giving 0 - 5 - 5
    // = -10, the distance to the nearest edge.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float segmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len2 = dx * dx + dy * dy;
    // t is the projection onto the line, held to 0..1 so that points past an end measure to that
    // end. A segment of zero length uses t = 0 and avoids dividing by zero.
    const float t = len2 > 0.0f ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    const float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

const std::array<std::uint32_t, 256>& crcTable() {
    // Built on the first call and then reused. Each entry is the result of running one byte value
    // through eight single-bit steps of the reflected CRC-32 polynomial, which lets crc32 work a
    // byte at a time.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Most significant byte first, the order PNG fields and the zlib checksum require.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void putChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    // Kept as an index, since the inserts below may reallocate the vector and would leave a
    // pointer dangling.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the four type bytes and the data but not the length field, hence the +
    // 4.
    putU32(out, crc32(out.data() + typeAt, data.size() + 4));
}

}  // namespace

Image makeImage(int width, int height, Colour fill) {
    Image image;
    // Negative sizes become 0 and give an empty pixel buffer, which the drawing functions then
    // clip against.
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    const std::uint8_t px[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) std::copy(px, px + 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(i));
    return image;
}

// Coordinates outside the image read as transparent rather than failing.
Colour getPixel(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return palette::kTransparent;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    return Colour{image.rgba[i] / 255.0f, image.rgba[i + 1] / 255.0f, image.rgba[i + 2] / 255.0f,
                  image.rgba[i + 3] / 255.0f};
}

// Overwrites all four channels, alpha included, without blending. Coordinates outside the image
// are ignored.
void setPixel(Image& image, int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    image.rgba[i] = toByte(colour.r);
    image.rgba[i + 1] = toByte(colour.g);
    image.rgba[i + 2] = toByte(colour.b);
    image.rgba[i + 3] = toByte(colour.a);
}

void blendPixel(Image& image, int x, int y, Colour colour, float coverage) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    const float sa = std::clamp(colour.a * coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    std::uint8_t* px = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4];
    const float da = px[3] / 255.0f;
    // Source-over compositing with straight alpha: the old pixel keeps the share the new colour
    // does not cover.
    const float outA = sa + da * (1.0f - sa);
    if (outA <= 0.0f) return;
    const float keep = da * (1.0f - sa);
    // Dividing by the resulting alpha undoes the weighting, so colours stay unmultiplied.
    // Half-covering opaque white with red leaves green at (0 * 0.5 + 1 * 0.5) / 1, stored as 128.
    // On a fully transparent pixel keep is 0 and the new colour is stored undimmed.
    const auto channel = [&](float s, std::uint8_t d) { return toByte((s * sa + (d / 255.0f) * keep) / outA); };
    px[0] = channel(colour.r, px[0]);
    px[1] = channel(colour.g, px[1]);
    px[2] = channel(colour.b, px[2]);
    px[3] = toByte(outA);
}

void fillRect(Image& image, float x, float y, float w, float h, Colour colour) {
    shade(image, x, y, x + w, y + h, colour, [&](float px, float py) {
        // Each axis gives its signed distance to the nearer side, and the larger one decides. With
        // a left edge at 10.25, pixel 10 has its centre 0.25 inside and gets coverage 0.75, the
        // share of it that is covered.
        const float dx = std::max(x - px, px - (x + w)), dy = std::max(y - py, py - (y + h));
        return std::max(dx, dy);
    });
}

void fillRoundedRect(Image& image, float x, float y, float w, float h, float radius, Colour colour) {
    shade(image, x, y, x + w, y + h, colour,
          [&](float px, float py) { return roundedRectDistance(px, py, x, y, w, h, radius); });
}

void strokeRoundedRect(Image& image, float x, float y, float w, float h, float radius, float width,
                       Colour colour) {
    const float hw = width * 0.5f;
    shade(image, x - hw, y - hw, x + w + hw, y + h + hw, colour, [&](float px, float py) {
        // Taking the absolute value turns the outline into the centre of a band, and subtracting
        // half the width gives the band its thickness. The stroke therefore extends half its width
        // outside the rectangle, which is why the box passed to shade grows by hw.
        return std::abs(roundedRectDistance(px, py, x, y, w, h, radius)) - hw;
    });
}

void fillCircle(Image& image, float cx, float cy, float r, Colour colour) {
    shade(image, cx - r, cy - r, cx + r, cy + r, colour,
          [&](float px, float py) { return std::hypot(px - cx, py - cy) - r; });
}

void strokeCircle(Image& image, float cx, float cy, float r, float width, Colour colour) {
    // The stroke is centred on r, so its outer edge lies half the width further out.
    const float e = r + width * 0.5f;
    shade(image, cx - e, cy - e, cx + e, cy + e, colour,
          [&](float px, float py) { return std::abs(std::hypot(px - cx, py - cy) - r) - width * 0.5f; });
}

void fillEllipse(Image& image, float cx, float cy, float rx, float ry, Colour colour) {
    shade(image, cx - rx, cy - ry, cx + rx, cy + ry, colour, [&](float px, float py) {
        // Distance approximation: scale the implicit value by its gradient.
        const float nx = (px - cx) / rx, ny = (py - cy) / ry;
        // f is 1 on the outline, and g / f is the length of its gradient, so (f - 1) * f / g is
        // roughly a distance in pixels. With radii 20 and 10, a point 22 to the right of the
        // centre has f = 1.1 and g = 0.055, giving 2. The gradient vanishes at the centre, so that
        // case returns a plain inside value.
        const float f = std::sqrt(nx * nx + ny * ny);
        const float gx = nx / rx, gy = ny / ry;
        const float g = std::sqrt(gx * gx + gy * gy);
        return g > 0.0f ? (f - 1.0f) * f / g : -std::min(rx, ry);
    });
}

// Subtracting half the width from the segment distance gives round caps, so the line reaches hw
// beyond both end points.
void drawLine(Image& image, float x0, float y0, float x1, float y1, float width, Colour colour) {
    const float hw = width * 0.5f;
    shade(image, std::min(x0, x1) - hw, std::min(y0, y1) - hw, std::max(x0, x1) + hw,
          std::max(y0, y1) + hw, colour,
          [&](float px, float py) { return segmentDistance(px, py, x0, y0, x1, y1) - hw; });
}

// The outline closes itself from the last point to the first and may be concave. Filling follows
// the even-odd rule, so an area the outline encloses twice stays empty.
void fillPolygon(Image& image, const std::vector<Vec2>& points, Colour colour) {
    if (points.size() < 3 || image.width <= 0 || image.height <= 0) return;
    float minY = 1e30f, maxY = -1e30f;
    for (const Vec2& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Scanline coverage: kSub sample rows per pixel row, exact horizontal
    // coverage at span ends. Linear in edges plus pixels, unlike a distance
    // field, which matters for the many-sided paddle outlines.
    constexpr int kSub = 5;
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(image.height, static_cast<int>(std::ceil(maxY)));
    const std::size_t n = points.size();
    // A span may end exactly at the right border, making ib equal to the image width. The extra
    // slots keep that write in bounds, and the final loop never reads them.
    std::vector<float> row(static_cast<std::size_t>(image.width) + 2);
    std::vector<float> crossings;
    for (int y = y0; y < y1; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        bool any = false;
        for (int sub = 0; sub < kSub; ++sub) {
            // With five sample rows these lie at 0.1, 0.3, 0.5, 0.7 and 0.9 of the pixel row.
            const float sy = static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) / kSub;
            crossings.clear();
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vec2 a = points[i], b = points[j];
                // The strict comparison on both ends counts a vertex lying on the sample row only
                // once for an edge passing through it. It also skips horizontal edges, so the
                // division never meets a zero height.
                if ((a.y > sy) != (b.y > sy)) crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(crossings.begin(), crossings.end());
            // Sorted crossings pair up as entry and exit of the filled area.
            for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
                const float xa = std::clamp(crossings[k], 0.0f, static_cast<float>(image.width));
                const float xb = std::clamp(crossings[k + 1], 0.0f, static_cast<float>(image.width));
                if (xb <= xa) continue;
                any = true;
                const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
                constexpr float kWeight = 1.0f / kSub;
                if (ia == ib) {
                    row[static_cast<std::size_t>(ia)] += (xb - xa) * kWeight;
                    continue;
                }
                // The end pixels get only their covered width. A span from 2.25 to 5.5 adds 0.75 /
                // 5 = 0.15 to pixel 2, 0.2 each to pixels 3 and 4, and 0.5 / 5 = 0.1 to pixel 5.
                row[static_cast<std::size_t>(ia)] += (static_cast<float>(ia + 1) - xa) * kWeight;
                for (int x = ia + 1; x < ib; ++x) row[static_cast<std::size_t>(x)] += kWeight;
                row[static_cast<std::size_t>(ib)] += (xb - static_cast<float>(ib)) * kWeight;
            }
        }
        if (!any) continue;
        for (int x = 0; x < image.width; ++x) {
            const float c = row[static_cast<std::size_t>(x)];
            // Blending once with the summed coverage matters, as blending each sample row
            // separately would leave full pixels translucent. The cap absorbs rounding above 1.
            if (c > 0.0f) blendPixel(image, x, y, colour, std::min(c, 1.0f));
        }
    }
}

// Angles are in radians and grow clockwise on screen because y points down. The sweep runs from
// the smaller to the larger angle whichever way they are passed, and stops at one full turn.
void drawArc(Image& image, float cx, float cy, float r, float a0, float a1, float width, Colour colour) {
    constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
    if (a1 < a0) std::swap(a0, a1);
    const float span = std::min(a1 - a0, kTwoPi);
    const float hw = width * 0.5f, e = r + hw;
    const float ex0 = cx + std::cos(a0) * r, ey0 = cy + std::sin(a0) * r;
    const float ex1 = cx + std::cos(a0 + span) * r, ey1 = cy + std::sin(a0 + span) * r;
    shade(image, cx - e, cy - e, cx + e, cy + e, colour, [&](float px, float py) {
        float t = std::atan2(py - cy, px - cx) - a0;
        // Wraps the angle past a0 into one turn starting at 0. For a point at -3 with a0 = 1, t is
        // -4 and becomes about 2.28.
        t -= kTwoPi * std::floor(t / kTwoPi);
        if (t <= span) return std::abs(std::hypot(px - cx, py - cy) - r) - hw;
        // Outside the sweep the nearer end point decides, which gives the arc round caps.
        return std::min(std::hypot(px - ex0, py - ey0), std::hypot(px - ex1, py - ey1)) - hw;
    });
}

// Fills each pixel the rectangle touches without softening the edges. Colours are taken at pixel
// centres, and t is clamped because the centre of a border pixel may lie outside the rectangle.
void fillGradient(Image& image, float x, float y, float w, float h, Colour from, Colour to, bool horizontal) {
    const int ix0 = std::max(0, static_cast<int>(std::floor(x)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y)));
    const int ix1 = std::min(image.width, static_cast<int>(std::ceil(x + w)));
    const int iy1 = std::min(image.height, static_cast<int>(std::ceil(y + h)));
    for (int py = iy0; py < iy1; ++py)
        for (int px = ix0; px < ix1; ++px) {
            const float t = horizontal ? (static_cast<float>(px) + 0.5f - x) / w : (static_cast<float>(py) + 0.5f - y) / h;
            blendPixel(image, px, py, mix(from, to, std::clamp(t, 0.0f, 1.0f)));
        }
}

void fillRadialGradient(Image& image, float cx, float cy, float r, Colour inner, Colour outer) {
    const int ix0 = std::max(0, static_cast<int>(std::floor(cx - r)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(cy - r)));
    const int ix1 = std::min(image.width, static_cast<int>(std::ceil(cx + r)));
    const int iy1 = std::min(image.height, static_cast<int>(std::ceil(cy + r)));
    for (int py = iy0; py < iy1; ++py)
        for (int px = ix0; px < ix1; ++px) {
            const float d = std::hypot(static_cast<float>(px) + 0.5f - cx, static_cast<float>(py) + 0.5f - cy) / r;
            // The circle ends abruptly at r with no edge coverage, so a smooth rim needs an outer
            // colour of zero alpha.
            if (d < 1.0f) blendPixel(image, px, py, mix(inner, outer, d));
        }
}

void addNoise(Image& image, float amount, float cellSize, std::uint32_t seed) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Colour c = getPixel(image, x, y);
            // Maps noise from 0..1 to -amount..amount: a value of 0.75 with amount 0.1 gives
            // +0.05. The same offset goes to red, green and blue, so only brightness varies, and
            // alpha is kept. cellSize is in pixels and must not be 0.
            const float n = (fractalNoise(static_cast<float>(x) / cellSize, static_cast<float>(y) / cellSize, seed, 3) - 0.5f) * 2.0f * amount;
            c.r += n;
            c.g += n;
            c.b += n;
            setPixel(image, x, y, c);
        }
}

void blit(Image& dst, const Image& src, int x, int y) {
    // Source pixels are composited, so transparent ones leave dst as it was. Parts that fall
    // outside dst are dropped by blendPixel, which makes negative positions usable.
    for (int sy = 0; sy < src.height; ++sy)
        for (int sx = 0; sx < src.width; ++sx) blendPixel(dst, x + sx, y + sy, getPixel(src, sx, sy));
}

float measureText(std::string_view text, float scale) {
    // Each character takes five columns plus one of spacing, and the last spacing is dropped:
    // three characters at scale 2 measure (18 - 1) * 2 = 34. Bytes are counted, so a multi-byte
    // character counts more than once.
    return text.empty() ? 0.0f : (static_cast<float>(text.size()) * 6.0f - 1.0f) * scale;
}

void drawText(Image& image, float x, float y, std::string_view text, float scale, Colour colour) {
    if (text.empty() || scale <= 0.0f) return;
    // Exact area coverage summed in a mask, so neighbouring font pixels meet
    // without seams at fractional positions.
    const int x0 = std::max(0, static_cast<int>(std::floor(x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y)));
    const int x1 = std::min(image.width, static_cast<int>(std::ceil(x + measureText(text, scale))) + 1);
    const int y1 = std::min(image.height, static_cast<int>(std::ceil(y + 7.0f * scale)) + 1);
    if (x1 <= x0 || y1 <= y0) return;
    const int mw = x1 - x0;
    std::vector<float> mask(static_cast<std::size_t>(mw) * static_cast<std::size_t>(y1 - y0), 0.0f);
    float penX = x;
    for (char ch : text) {
        const detail::Glyph& g = detail::glyphFor(ch);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                // Bit 4 is the leftmost column, so col 0 tests 16 and col 4 tests 1.
                if (!(g[static_cast<std::size_t>(row)] & (1u << (4 - col)))) continue;
                const float cx0 = penX + static_cast<float>(col) * scale, cy0 = y + static_cast<float>(row) * scale;
                const float cx1 = cx0 + scale, cy1 = cy0 + scale;
                for (int py = std::max(y0, static_cast<int>(std::floor(cy0))); py < std::min(y1, static_cast<int>(std::ceil(cy1))); ++py) {
                    // The height and width of the overlap between font cell and image pixel
                    // multiply to the covered area. At scale 1.5, columns 0 and 1 each cover half
                    // of pixel 1 and add up to 1, where two separate blends at 0.5 would reach
                    // only 0.75.
                    const float oy = std::min(cy1, static_cast<float>(py + 1)) - std::max(cy0, static_cast<float>(py));
                    for (int px = std::max(x0, static_cast<int>(std::floor(cx0))); px < std::min(x1, static_cast<int>(std::ceil(cx1))); ++px) {
                        const float ox = std::min(cx1, static_cast<float>(px + 1)) - std::max(cx0, static_cast<float>(px));
                        if (ox > 0.0f && oy > 0.0f)
                            mask[static_cast<std::size_t>(py - y0) * static_cast<std::size_t>(mw) + static_cast<std::size_t>(px - x0)] += ox * oy;
                    }
                }
            }
        // The pen moves on even when the glyph is empty, so unknown characters leave a blank
        // space.
        penX += 6.0f * scale;
    }
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            const float m = mask[static_cast<std::size_t>(py - y0) * static_cast<std::size_t>(mw) + static_cast<std::size_t>(px - x0)];
            if (m > 0.0f) blendPixel(image, px, py, colour, std::min(m, 1.0f));
        }
}

void drawTextCentred(Image& image, float cx, float y, std::string_view text, float scale, Colour colour) {
    // Centres horizontally only; y remains the top of the text.
    drawText(image, cx - measureText(text, scale) * 0.5f, y, text, scale, colour);
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    const auto& table = crcTable();
    // The inversions here and at the return cancel between calls, so passing one call's result as
    // crc to the next continues the same checksum.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler) {
    // The low half is the running sum of bytes and the high half the sum of those sums, both
    // modulo 65521. Reducing at each step keeps them within 16 bits, and a previous result can be
    // passed in to continue.
    std::uint32_t a = adler & 0xFFFFu, b = adler >> 16;
    for (std::size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

// Expects rgba to hold exactly the bytes that width and height imply, as rows are copied by
// computed offset. Each row is preceded by a filter byte, which PNG requires even when no filter
// is used.
std::vector<std::uint8_t> encodePng(const Image& image) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // filter: none
        const auto row = image.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(y));
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }

    // The zlib header: deflate with a 32 KB window, and a second byte that makes the pair a
    // multiple of 31 as the format demands.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    // A stored block has a 16-bit length field, so longer data is split: 150000 bytes become
    // blocks of 65535, 65535 and 18930.
    constexpr std::size_t kMaxStored = 65535;
    std::size_t pos = 0;
    // The body runs at least once, so even empty data gets the final block a deflate stream must
    // end with.
    do {
        const std::size_t len = std::min(kMaxStored, raw.size() - pos);
        const bool last = pos + len == raw.size();
        // Bit 0 marks the last block and the zero type bits mean stored. The rest of the byte is
        // padding, so the stream stays byte-aligned.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(len));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        // The length is followed by its complement, both low byte first, unlike the big-endian
        // fields around them.
        z.push_back(static_cast<std::uint8_t>(~len));
        z.push_back(static_cast<std::uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // The checksum is taken over the uncompressed rows including their filter bytes, not over the
    // block headers.
    putU32(z, adler32(raw.data(), raw.size()));

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    putU32(ihdr, static_cast<std::uint32_t>(image.width));
    putU32(ihdr, static_cast<std::uint32_t>(image.height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit, RGBA, deflate, adaptive filter, no interlace
    putChunk(out, "IHDR", ihdr);
    putChunk(out, "IDAT", z);
    putChunk(out, "IEND", {});
    return out;
}

// Replaces an existing file, and binary mode prevents newline translation from altering the bytes.
// Returns false if the file cannot be opened or the stream reports an error after the write.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace assets
