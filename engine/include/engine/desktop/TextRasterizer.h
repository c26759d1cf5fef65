#pragma once
/// Lays out and rasterises a UI text into a white-on-transparent picture the UI shader tints:
/// lines split at '\n', words wrapped at the box width (CJK may break between any two
/// characters), scripts shaped by HarfBuzz through SDL2_ttf, best fit by shrinking or growing
/// the size between a minimum and a maximum.
#include <string_view>

#include "assets/Image.h"
#include "engine/desktop/FontLibrary.h"

namespace eng {

struct TextLayoutRequest {
    std::string_view text;
    /// Pixels.
    int pixelSize = 14;
    bool bold = false;
    bool italic = false;
    /// Box the text is wrapped into and fitted to, pixels; 0 width: no wrapping.
    float boxWidth = 0;
    float boxHeight = 0;
    bool bestFit = false;
    int minPixelSize = 10;
    int maxPixelSize = 40;
    float lineSpacing = 1.0f;
    /// 0 left, 1 centre, 2 right: alignment of the lines against each other.
    int horizontalAlign = 0;
    /// Hint for Han characters ("Chinese (Traditional)" picks the traditional face).
    std::string_view languageHint;
};

class TextRasterizer {
public:
    explicit TextRasterizer(FontLibrary& fonts) : fonts_(fonts) {}

    /// The picture of the text (empty image for empty text). Never throws; characters no face
    /// has are drawn as the face's missing-glyph box.
    assets::Image rasterize(const TextLayoutRequest& request);

private:
    FontLibrary& fonts_;
};

}  // namespace eng
