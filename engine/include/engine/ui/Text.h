#pragma once
/// A UI text. Shaping and glyphs come from the renderer back end; this is the model.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

/// Where the text sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
public:
    /// UTF-8 text.
    std::string text;
    /// Font size in layout units (reference pixels). Default 14.
    int fontSize = 14;
    /// Font family name the renderer maps to a font file; empty: the default UI font.
    std::string font;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Shrink (down to `minSize`) or grow (up to `maxSize`) to fit the rectangle.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    /// Line spacing factor. Default 1.
    float lineSpacing = 1.0f;

    const std::string& getText() const { return text; }
    void setText(std::string t) { text = std::move(t); }
};

}  // namespace eng
