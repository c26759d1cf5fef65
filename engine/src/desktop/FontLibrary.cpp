/*
 * Finds installed fonts for Latin, Devanagari and CJK text, tells which face can draw a character
 * and hands out opened fonts. init() has to come first: it fills paths_ with a regular and a bold
 * file per face and opens a small probe font for coverage tests. decodeUtf8 turns text into code
 * points, faceFor picks a face from the probes, and font() opens that face at a size and caches
 * it. The library owns the fonts it returns and closes them in its destructor.
 */
#include "engine/desktop/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {

namespace {
using Face = FontLibrary::Face;

struct FaceFiles {
    const char* regular;
    const char* bold;
};
// Debian's fonts-noto-core and fonts-noto-cjk, then the usual fallbacks.
const FaceFiles kLatinFiles[] = {
    {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"},
};
const FaceFiles kDevanagariFiles[] = {
    {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf"},
    {"/usr/share/fonts/truetype/noto/NotoSerifDevanagari-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSerifDevanagari-Bold.ttf"},
};
const FaceFiles kCjkFiles[] = {
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"},
    {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"},
};
// File names searched under /usr/share/fonts when the fixed paths are missing.
const char* kLatinNames[] = {"NotoSans-Regular.ttf", "DejaVuSans.ttf"};
const char* kDevanagariNames[] = {"NotoSansDevanagari-Regular.ttf", "NotoSerifDevanagari-Regular.ttf"};
const char* kCjkNames[] = {"NotoSansCJK-Regular.ttc", "NotoSansCJKsc-Regular.otf", "NotoSerifCJK-Regular.ttc"};

bool exists(const std::string& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// Writes the regular file to out[0] and the bold one to out[1]. The fixed paths come first because
// they avoid walking the font tree. A missing bold file is replaced by the regular one, and a
// search by name uses one file for both. If nothing is found, out stays untouched, and init()
// takes an empty path as no font.
template <size_t N, size_t M>
void locate(const FaceFiles (&files)[N], const char* (&names)[M], std::string out[2]) {
    for (const FaceFiles& f : files) {
        if (exists(f.regular)) {
            out[0] = f.regular;
            out[1] = exists(f.bold) ? f.bold : f.regular;
            return;
        }
    }
    std::error_code ec;
    for (const char* name : names) {
        for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (it->path().filename() == name) {
                out[0] = out[1] = it->path().string();
                return;
            }
        }
    }
}

bool inRange(uint32_t cp, uint32_t lo, uint32_t hi) { return cp >= lo && cp <= hi; }

bool isDevanagari(uint32_t cp) {
    return inRange(cp, 0x0900, 0x097F) || inRange(cp, 0xA8E0, 0xA8FF) || inRange(cp, 0x1CD0, 0x1CFF);
}
// Covers kana and Hangul as well as Han characters, plus fullwidth forms, so U+FF01 prefers the
// CJK face.
bool isCjk(uint32_t cp) {
    return inRange(cp, 0x1100, 0x11FF) || inRange(cp, 0x2E80, 0x2FDF) || inRange(cp, 0x3000, 0x30FF) ||
           inRange(cp, 0x3100, 0x31FF) || inRange(cp, 0x3200, 0x4DBF) || inRange(cp, 0x4E00, 0x9FFF) ||
           inRange(cp, 0xA960, 0xA97F) || inRange(cp, 0xAC00, 0xD7FF) || inRange(cp, 0xF900, 0xFAFF) ||
           inRange(cp, 0xFE30, 0xFE4F) || inRange(cp, 0xFF00, 0xFFEF) || inRange(cp, 0x20000, 0x2FFFF);
}
}  // namespace

FontLibrary::~FontLibrary() {
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
    for (auto*& p : probes_) {
        if (p) TTF_CloseFont(p);
        p = nullptr;
    }
    // Comes after the fonts are closed, and just when init() itself started SDL_ttf, since other
    // code may be using it.
    if (ttfStarted_) TTF_Quit();
}

bool FontLibrary::init() {
    if (ready_) return true;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::error("text: SDL_ttf could not start: ", TTF_GetError());
            return false;
        }
        ttfStarted_ = true;
    }
    locate(kLatinFiles, kLatinNames, paths_[static_cast<int>(Face::Latin)]);
    locate(kDevanagariFiles, kDevanagariNames, paths_[static_cast<int>(Face::Devanagari)]);
    locate(kCjkFiles, kCjkNames, paths_[static_cast<int>(Face::Cjk)]);
    static const char* kFaceNames[] = {"Latin", "Devanagari", "CJK"};
    int found = 0;
    for (int f = 0; f < static_cast<int>(Face::Count); ++f) {
        if (paths_[f][0].empty()) {
            Log::warning("text: no ", kFaceNames[f], " font installed; those characters fall back to other faces");
            continue;
        }
        // Coverage questions do not depend on the size; one small instance answers them.
        probes_[f] = TTF_OpenFontIndex(paths_[f][0].c_str(), 16, f == static_cast<int>(Face::Cjk) ? 2 : 0);
        if (!probes_[f]) {
            Log::warning("text: could not open \"", paths_[f][0], "\": ", TTF_GetError());
            // Clearing the paths marks the face as absent, so font() returns null for it without
            // trying the file again.
            paths_[f][0].clear();
            paths_[f][1].clear();
            continue;
        }
        ++found;
    }
    ready_ = found > 0;
    if (!ready_) Log::error("text: no usable font; texts will not be drawn");
    return ready_;
}

_TTF_Font* FontLibrary::probe_(Face face) const { return probes_[static_cast<int>(face)]; }

bool FontLibrary::provides(Face face, uint32_t cp) const {
    _TTF_Font* f = probe_(face);
    return f && TTF_GlyphIsProvided32(f, cp) != 0;
}

FontLibrary::Face FontLibrary::faceFor(uint32_t cp) const {
    // The script decides first, because several fonts may hold the same character. If the
    // preferred face lacks it, the first face in enum order that has it is used.
    Face preferred = isDevanagari(cp) ? Face::Devanagari : (isCjk(cp) ? Face::Cjk : Face::Latin);
    if (provides(preferred, cp)) return preferred;
    for (int f = 0; f < static_cast<int>(Face::Count); ++f)
        if (provides(static_cast<Face>(f), cp)) return static_cast<Face>(f);
    // No face has the character, so a loaded Latin or CJK face is preferred, which can still draw
    // its missing-glyph mark.
    return probe_(Face::Latin) ? Face::Latin : (probe_(Face::Cjk) ? Face::Cjk : Face::Devanagari);
}

bool FontLibrary::isWhitespaceOrControl(uint32_t cp) {
    // The range up to U+200F includes zero-width joiners and direction marks, which have no
    // visible shape and so are not reported by missingGlyphs.
    return cp < 0x20 || cp == 0x7F || cp == 0x20 || cp == 0xA0 || inRange(cp, 0x2000, 0x200F) || cp == 0x3000 ||
           cp == 0xFEFF || inRange(cp, 0x2028, 0x202F);
}

std::vector<uint32_t> FontLibrary::missingGlyphs(std::string_view utf8) const {
    std::vector<uint32_t> missing;
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = decodeUtf8(utf8, i);
        if (isWhitespaceOrControl(cp)) continue;
        bool any = false;
        for (int f = 0; f < static_cast<int>(Face::Count) && !any; ++f) any = provides(static_cast<Face>(f), cp);
        // U+FFFD is what decodeUtf8 returns for malformed bytes, so it is reported even when a
        // font can draw it.
        if (cp == 0xFFFD) any = false;
        if (!any && std::find(missing.begin(), missing.end(), cp) == missing.end()) missing.push_back(cp);
    }
    return missing;
}

_TTF_Font* FontLibrary::font(Face face, int pixelSize, bool bold, CjkRegion region) {
    const int fi = static_cast<int>(face);
    if (paths_[fi][0].empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 256);
    // The region picks the face inside the CJK collection file. Other faces use 0, so they share
    // cache entries whatever region is passed.
    int index = face == Face::Cjk ? static_cast<int>(region) : 0;
    auto key = std::make_tuple(fi, pixelSize, bold, index);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& file = paths_[fi][bold ? 1 : 0];
    TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixelSize, index);
    if (!f && bold) f = TTF_OpenFontIndex(paths_[fi][0].c_str(), pixelSize, index);
    if (!f) {
        Log::warning("text: could not open \"", file, "\" at ", pixelSize, " px: ", TTF_GetError());
    } else {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (face == Face::Devanagari) TTF_SetFontScriptName(f, "Deva");
        else if (face == Face::Cjk) TTF_SetFontScriptName(f, region == CjkRegion::Korean ? "Hang" : "Hani");
        TTF_SetFontDirection(f, TTF_DIRECTION_LTR);
    }
    // A failed open is stored as null too, so it is logged once per key rather than at each
    // request.
    fonts_.emplace(key, f);
    return f;
}

// Needs i < s.size(). Moves i past one character, or past a single byte when the input is
// malformed and U+FFFD is returned, so a loop over the text keeps moving and resumes at the next
// byte.
uint32_t FontLibrary::decodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    if (extra == 0) {
        ++i;
        return c;
    }
    // Keeps the payload bits of the lead byte. For E2 82 AC, extra is 2 and the mask 0x0F, giving
    // 2, then 2*64+2 = 130, then 130*64+44 = 8364, which is U+20AC.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        uint8_t b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace eng
