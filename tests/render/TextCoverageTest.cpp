// Every language the game offers renders with the installed fonts: no missing glyph, and a
// picture with ink in it. Needs no display: SDL_ttf renders into memory.
#include <gtest/gtest.h>

#include "assets/Image.h"
#include "engine/desktop/FontLibrary.h"
#include "engine/desktop/TextRasterizer.h"

namespace {

using eng::FontLibrary;

struct Sample {
    const char* language;
    const char* text;
};

// The loading line in each of the twelve languages.
const Sample kSamples[] = {
    {"English", "Press anywhere to continue."},
    {"Chinese (Traditional)", "按任意位置繼續..."},
    {"Chinese (Simplified)", "按任意位置继续..."},
    {"Portuguese", "Pressione em qualquer lugar."},
    {"Spanish", "Presione en cualquier lugar."},
    {"German", "Drücken Sie irgendwo."},
    {"French", "Appuyez n'importe où."},
    {"Russian", "Нажмите где угодно."},
    {"Turkish", "Herhangi bir yere basın."},
    {"Hindi", "कहीं भी दबाएं"},
    {"Japanese", "続行するにはどこかを押してください"},
    {"Korean", "계속하려면 아무 곳이나 누르세요"},
};

// Counts pixels whose alpha is above 128. The rgba buffer holds four bytes per pixel, so the walk
// starts at index 3 and steps by 4. Faint antialiased edges do not count, and an empty image gives
// 0.
int inkPixels(const assets::Image& img) {
    int n = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 128;
    return n;
}

// One FontLibrary is built for the whole suite and shared through a static pointer. The result of
// init() is not looked at here, so each test asserts ready() before it uses the fonts.
class TextCoverage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts_ = new FontLibrary;
        fonts_->init();
    }
    static void TearDownTestSuite() {
        delete fonts_;
        fonts_ = nullptr;
    }
    static inline FontLibrary* fonts_ = nullptr;
};

TEST_F(TextCoverage, EveryLanguageHasAllItsGlyphsAndDrawsInk) {
    ASSERT_TRUE(fonts_->ready()) << "no font found (install fonts-noto-core and fonts-noto-cjk)";
    eng::TextRasterizer raster(*fonts_);
    for (const Sample& s : kSamples) {
        std::vector<uint32_t> missing = fonts_->missingGlyphs(s.text);
        // The count is streamed before std::hex, so it prints in decimal and only the code point
        // prints in hex.
        EXPECT_TRUE(missing.empty()) << s.language << ": " << missing.size() << " missing, first U+" << std::hex
                                     << (missing.empty() ? 0u : missing[0]);
        eng::TextLayoutRequest req;
        req.text = s.text;
        req.pixelSize = 32;
        req.languageHint = s.language;
        assets::Image img = raster.rasterize(req);
        // Low bounds on purpose: glyph shapes differ between scripts and font versions, so the
        // test asks only for a picture wider than about two 32-pixel characters.
        EXPECT_GT(img.width, 60) << s.language;
        EXPECT_GT(inkPixels(img), 100) << s.language << " drew no ink";
    }
}

TEST_F(TextCoverage, ScriptsGoToTheirFaces) {
    ASSERT_TRUE(fonts_->ready());
    struct Case {
        uint32_t cp;
        FontLibrary::Face face;
    };
    const Case cases[] = {
        {U'A', FontLibrary::Face::Latin},      {U'ş', FontLibrary::Face::Latin},
        {U'Ж', FontLibrary::Face::Latin},      {U'क', FontLibrary::Face::Devanagari},
        {U'继', FontLibrary::Face::Cjk},       {U'繼', FontLibrary::Face::Cjk},
        {U'か', FontLibrary::Face::Cjk},       {U'계', FontLibrary::Face::Cjk},
    };
    for (const Case& c : cases) EXPECT_EQ(fonts_->faceFor(c.cp), c.face) << "U+" << std::hex << c.cp;
}

// The text holds U+13000 twice and U+E000 once, yet two entries are expected, in order of first
// appearance; "ok", the spaces and "!" must not be listed. The last check passes 0xC3, which opens
// a two-byte sequence that never gets its second byte.
TEST_F(TextCoverage, MissingGlyphsAreReportedOnceEach) {
    ASSERT_TRUE(fonts_->ready());
    // Egyptian hieroglyphs and a private-use character are in none of our fonts.
    const char* text = "ok \xF0\x93\x80\x80 \xF0\x93\x80\x80 \xEE\x80\x80!";
    std::vector<uint32_t> missing = fonts_->missingGlyphs(text);
    // Must be an ASSERT, because the next lines index the vector.
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0], 0x13000u);
    EXPECT_EQ(missing[1], 0xE000u);
    // Broken UTF-8 counts as missing rather than crashing.
    EXPECT_FALSE(fonts_->missingGlyphs("bad \xC3").empty());
}

TEST_F(TextCoverage, WrapsToTheBoxAndFitsBestSize) {
    ASSERT_TRUE(fonts_->ready());
    eng::TextRasterizer raster(*fonts_);
    eng::TextLayoutRequest req;
    req.text = "Press anywhere to continue.";
    req.pixelSize = 30;
    assets::Image oneLine = raster.rasterize(req);
    req.boxWidth = 150;
    assets::Image wrapped = raster.rasterize(req);
    EXPECT_LE(wrapped.width, 152);
    // Two lines should be about twice as tall as one; 4 pixels of slack allow for rounding and
    // line spacing.
    EXPECT_GE(wrapped.height, 2 * oneLine.height - 4) << "not wrapped onto several lines";

    // The same request is reused, so its text carries over. The limits leave a few pixels over the
    // 200 by 40 box, and the ink check stops an empty picture from passing as a fit.
    req.boxWidth = 200;
    req.boxHeight = 40;
    req.bestFit = true;
    req.minPixelSize = 8;
    req.maxPixelSize = 60;
    assets::Image fitted = raster.rasterize(req);
    EXPECT_LE(fitted.width, 202);
    EXPECT_LE(fitted.height, 44);
    EXPECT_GT(inkPixels(fitted), 50);
}

}  // namespace
