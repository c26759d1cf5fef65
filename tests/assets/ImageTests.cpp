/*
 * Checks the drawing and PNG code against answers worked out apart from it: standard checksum
 * values, a separate PNG reader, and shape areas from geometry. Each test makes its own images and
 * reads pixels back, so the tests share no state and need no order. Shapes are judged by their
 * summed alpha, which equals their area when edge pixels carry partial coverage. Random data comes
 * from fixed seeds, so a failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>

#include "PngReader.h"
#include "assets/Image.h"
#include "assets/Random.h"

namespace assets {
namespace {

// White ink on a clear image gives a pixel an alpha equal to its covered share, so the sum is an
// area in pixels: ten full pixels and four half-covered ones give 12.
float alphaSum(const Image& img) {
    float sum = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) sum += getPixel(img, x, y).a;
    return sum;
}

TEST(Checksums, MatchTheStandardCheckValues) {
    const std::string_view crcInput = "123456789";
    EXPECT_EQ(crc32(reinterpret_cast<const std::uint8_t*>(crcInput.data()), crcInput.size()), 0xCBF43926u);
    const std::string_view adlerInput = "Wikipedia";
    EXPECT_EQ(adler32(reinterpret_cast<const std::uint8_t*>(adlerInput.data()), adlerInput.size()), 0x11E60398u);
}

TEST(Checksums, AgreeWithTheReferenceOnNoise) {
    Rng rng(42);
    // Long enough for Adler-32's sums to pass their modulus of 65521 many times; the short input
    // above only brings the low sum to 920 (0x0398), which leaves the reduction untested.
    std::vector<std::uint8_t> data(100000);
    for (auto& b : data) b = static_cast<std::uint8_t>(rng.nextU64());
    EXPECT_EQ(crc32(data.data(), data.size()), testing::referenceCrc32(data.data(), data.size()));
    EXPECT_EQ(adler32(data.data(), data.size()), testing::referenceAdler32(data.data(), data.size()));
}

TEST(PngEncoder, RoundTripsThroughAnIndependentReader) {
    // Sizes chosen around the 65535-byte stored-block limit and odd widths.
    const std::pair<int, int> sizes[] = {{1, 1}, {3, 2}, {127, 129}, {128, 128}, {200, 150}, {513, 64}};
    // A PNG row is one filter byte plus four bytes a pixel, so 128x128 makes 128 * 513 = 65664
    // bytes, just over one stored block, and 513x64 makes 131392, which needs a third.
    for (auto [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Image img = makeImage(w, h);
        Rng rng(static_cast<std::uint64_t>(w * 1000 + h));
        for (auto& b : img.rgba) b = static_cast<std::uint8_t>(rng.nextU64());
        std::string error;
        const auto decoded = testing::readStoredPng(encodePng(img), error);
        ASSERT_TRUE(decoded.has_value()) << error;
        EXPECT_EQ(decoded->width, w);
        EXPECT_EQ(decoded->height, h);
        EXPECT_EQ(decoded->rgba, img.rgba);
    }
}

TEST(Drawing, ShapesCoverTheirArea) {
    const struct {
        const char* name;
        void (*draw)(Image&);
        float area;
    } cases[] = {
        {"circle", [](Image& i) { fillCircle(i, 50, 50, 20, palette::kWhite); }, std::numbers::pi_v<float> * 400},
        {"rect", [](Image& i) { fillRect(i, 10.5f, 20.25f, 30, 40, palette::kWhite); }, 1200},
        {"rounded rect", [](Image& i) { fillRoundedRect(i, 10, 10, 60, 40, 10, palette::kWhite); },
         60 * 40 - (4 - std::numbers::pi_v<float>) * 100},
        {"ellipse", [](Image& i) { fillEllipse(i, 50, 50, 30, 15, palette::kWhite); }, std::numbers::pi_v<float> * 450},
        {"triangle", [](Image& i) { fillPolygon(i, {{10, 10}, {90, 10}, {10, 70}}, palette::kWhite); }, 2400},
        {"ring", [](Image& i) { strokeCircle(i, 50, 50, 30, 4, palette::kWhite); }, std::numbers::pi_v<float> * (32 * 32 - 28 * 28)},
        {"line", [](Image& i) { drawLine(i, 20, 50, 80, 50, 6, palette::kWhite); }, 60 * 6 + std::numbers::pi_v<float> * 9},
        {"half arc", [](Image& i) { drawArc(i, 50, 50, 30, 0, std::numbers::pi_v<float>, 4, palette::kWhite); },
         std::numbers::pi_v<float> * 30 * 4 + std::numbers::pi_v<float> * 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image img = makeImage(100, 100);
        c.draw(img);
        // The line, for example, is 60 by 6 plus two round ends of radius 3, 360 + 28.3 = 388.3,
        // and may be off by 7.8.
        EXPECT_NEAR(alphaSum(img), c.area, c.area * 0.02f);
    }
}

TEST(Drawing, PolygonUsesEvenOddFilling) {
    Image img = makeImage(100, 100);
    // A pentagram: the centre is covered twice, so even-odd leaves it empty.
    std::vector<Vec2> star;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees visit every second tip, so the edges cross; the first tip is at
        // (50, 5).
        const float a = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * 4 * std::numbers::pi_v<float> / 5;
        star.push_back({50 + 45 * std::cos(a), 50 + 45 * std::sin(a)});
    }
    fillPolygon(img, star, palette::kWhite);
    EXPECT_EQ(getPixel(img, 50, 50).a, 0.0f);
    EXPECT_EQ(getPixel(img, 50, 10).a, 1.0f);
}

TEST(Drawing, BlendsSourceOver) {
    Image img = makeImage(4, 4, palette::kBlack);
    fillRect(img, 0, 0, 4, 4, rgb(0xFFFFFF, 0.5f));
    const Colour c = getPixel(img, 1, 1);
    // Half white over black is 0.5 * 1 + 0.5 * 0; the margin allows for rounding to eight bits,
    // where 0.5 becomes 127 or 128 of 255.
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    Image clear = makeImage(4, 4);
    fillRect(clear, 0, 0, 4, 4, rgb(0xFF0000, 0.5f));
    EXPECT_NEAR(getPixel(clear, 2, 2).r, 1.0f, 0.01f);  // straight alpha keeps the colour
    EXPECT_NEAR(getPixel(clear, 2, 2).a, 0.5f, 0.01f);
}

TEST(Drawing, OutOfBoundsDrawingIsClipped) {
    Image img = makeImage(10, 10);
    // The far corner (10, 10) lies 84.9 from the centre, well within 200, so the circle alone
    // fills all 100 pixels.
    fillCircle(img, -50, -50, 200, palette::kWhite);
    drawLine(img, -100, 5, 100, 5, 3, palette::kWhite);
    setPixel(img, 10, 10, palette::kBlack);
    EXPECT_EQ(img.rgba.size(), 400u);
    EXPECT_FLOAT_EQ(alphaSum(img), 100.0f);
}

TEST(Text, InksInsideItsMeasuredBox) {
    Image img = makeImage(200, 40);
    const std::string_view text = "TT 11-9!";
    drawText(img, 10.3f, 5.6f, text, 3, palette::kWhite);
    const float width = measureText(text, 3);
    float ink = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float a = getPixel(img, x, y).a;
            ink += a;
            if (a > 0.0f) {
                EXPECT_GE(x, 10);
                // Ink ends by 10.3 + width, so its last pixel is at most 11 plus the whole part of
                // width: a width of 20.8 gives 31 on both sides.
                EXPECT_LE(x, 11 + static_cast<int>(width));
                EXPECT_GE(y, 5);
                EXPECT_LE(y, 5 + 22);
            }
        }
    EXPECT_GT(ink, 100.0f);
    // Lowercase draws the same glyphs; unknown characters draw nothing.
    Image upper = makeImage(60, 10), lower = makeImage(60, 10), unknown = makeImage(60, 10);
    drawText(upper, 0, 0, "ABC", 1, palette::kWhite);
    drawText(lower, 0, 0, "abc", 1, palette::kWhite);
    drawText(unknown, 0, 0, "~~~", 1, palette::kWhite);
    EXPECT_EQ(upper.rgba, lower.rgba);
    EXPECT_FLOAT_EQ(alphaSum(unknown), 0.0f);
}

TEST(Noise, IsDeterministicBoundedAndTiles) {
    for (float x = -3.0f; x < 5.0f; x += 0.37f)
        for (float y = -2.0f; y < 4.0f; y += 0.41f) {
            const float n = fractalNoise(x, y, 7, 3);
            EXPECT_GE(n, 0.0f);
            EXPECT_LE(n, 1.0f);
            EXPECT_FLOAT_EQ(n, fractalNoise(x, y, 7, 3));
            // The last two arguments act as periods: moving x by 4 and y by -3 must give the same
            // value, also at the negative coordinates where the loops begin.
            EXPECT_NEAR(valueNoise(x, y, 9, 4, 3), valueNoise(x + 4, y - 3, 9, 4, 3), 1e-5f);
        }
    EXPECT_NE(valueNoise(0.5f, 0.5f, 1), valueNoise(0.5f, 0.5f, 2));
}

}  // namespace
}  // namespace assets
