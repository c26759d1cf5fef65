#pragma once
/// The fonts text is drawn with: Noto Sans for Latin, Cyrillic and Greek, Noto Sans
/// Devanagari for Hindi, Noto Sans CJK for Chinese (both scripts), Japanese and Korean. Each
/// character goes to the first face that has it, preferring the face of its script, so one
/// string may mix scripts. Faces are found at the Debian paths, then by fontconfig's `fc-match`
/// style search of /usr/share/fonts; a missing face is logged once and its characters fall
/// back to the others.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace eng {

class FontLibrary {
public:
    enum class Face : uint8_t { Latin, Devanagari, Cjk, Count };
    /// The CJK collection holds one face per region; Han characters look right in their own.
    enum class CjkRegion : uint8_t { Japanese = 0, Korean = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// Starts SDL_ttf and locates the faces; false (logged) when no face at all is found.
    bool init();
    bool ready() const { return ready_; }

    /// Characters of `utf8` that no face can draw (whitespace and controls excluded), in order
    /// of appearance, each once. Empty means the text renders with no missing glyph.
    std::vector<uint32_t> missingGlyphs(std::string_view utf8) const;
    /// True when `face` can draw `codepoint`.
    bool provides(Face face, uint32_t codepoint) const;
    /// Face a character is drawn with when nothing else decides (its script's face, else the
    /// first face that has it; Latin when none has it).
    Face faceFor(uint32_t codepoint) const;
    /// File path of a face ("" when missing).
    const std::string& path(Face face) const { return paths_[static_cast<int>(face)][0]; }

    /// The font of `face` at `pixelSize` (clamped to 4..256); nullptr when the face is missing.
    /// Cached; owned by the library.
    _TTF_Font* font(Face face, int pixelSize, bool bold, CjkRegion region = CjkRegion::SimplifiedChinese);

    /// Decodes one UTF-8 sequence at `i` (advanced past it); malformed bytes give U+FFFD.
    static uint32_t decodeUtf8(std::string_view s, size_t& i);
    static bool isWhitespaceOrControl(uint32_t cp);

private:
    _TTF_Font* probe_(Face face) const;

    bool ready_ = false;
    bool ttfStarted_ = false;
    std::string paths_[static_cast<int>(Face::Count)][2];  // regular, bold
    _TTF_Font* probes_[static_cast<int>(Face::Count)] = {};
    std::map<std::tuple<int, int, bool, int>, _TTF_Font*> fonts_;
};

}  // namespace eng
