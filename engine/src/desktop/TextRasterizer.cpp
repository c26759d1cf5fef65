/*
 * Lays out a text request and renders it into an RGBA image that is white throughout, with the
 * glyph shapes in alpha. Text is split into paragraphs, wrapped into measured lines, and each line
 * is cut into runs that share a font face. With best fit on, several pixel sizes are laid out and
 * tested against the box before the chosen one is drawn. Measuring and drawing use the same
 * segmentation and font lookup, which keeps line widths in step with what is drawn.
 */
#include "engine/desktop/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace eng {

namespace {
using Face = FontLibrary::Face;
using Region = FontLibrary::CjkRegion;

// A stretch of UTF-8 text drawn with one face.
struct Run {
    Face face;
    std::string text;
};

struct Line {
    std::string text;
    int width = 0;
};

// Covers Han, kana and full-width forms. Hangul syllables, from U+AC00, are outside these ranges,
// so Korean words break at spaces.
bool breaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Digits, punctuation and spaces stay in the run they sit in, so a shaped script is not cut.
bool isNeutral(uint32_t cp) {
    // In ASCII everything but letters is neutral; above it, only U+2000 to U+206F. So '7' is
    // neutral and 'é' is not.
    return cp < 0x80 ? !((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) : (cp >= 0x2000 && cp <= 0x206F);
}

class Layout {
public:
    // Picks the region for Han characters, whose shapes differ between languages that share the
    // code points. The language hint sets it first, then kana or Hangul in the text overrides the
    // hint, and the last such character wins. The request is held by reference and must outlive
    // the layout.
    Layout(FontLibrary& fonts, const TextLayoutRequest& r, int px) : fonts_(fonts), r_(r), px_(px) {
        region_ = Region::SimplifiedChinese;
        std::string_view hint = r.languageHint;
        if (hint.find("Traditional") != std::string_view::npos) region_ = Region::TraditionalChinese;
        if (hint.find("Japanese") != std::string_view::npos) region_ = Region::Japanese;
        if (hint.find("Korean") != std::string_view::npos) region_ = Region::Korean;
        for (size_t i = 0; i < r.text.size();) {
            // decodeUtf8 moves i past the character, which is why these loops have no increment.
            uint32_t cp = FontLibrary::decodeUtf8(r.text, i);
            if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF)) region_ = Region::Japanese;
            if ((cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F))
                region_ = Region::Korean;
        }
    }

    TTF_Font* font(Face f) {
        TTF_Font* font = fonts_.font(f, px_, r_.bold, region_);
        // Style is state on the TTF_Font itself, so it is set at each lookup, before measuring as
        // well as before drawing.
        if (font) TTF_SetFontStyle(font, r_.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
        return font;
    }

    void segment(std::string_view line, std::vector<Run>& runs) {
        runs.clear();
        for (size_t i = 0; i < line.size();) {
            size_t start = i;
            uint32_t cp = FontLibrary::decodeUtf8(line, i);
            Face face = fonts_.faceFor(cp);
            // A neutral character joins the run before it if that face has the glyph. With a comma
            // and a space after Latin letters and then a Han character, the comma and space stay
            // in the Latin run.
            if (!runs.empty() && isNeutral(cp) && fonts_.provides(runs.back().face, cp)) face = runs.back().face;
            if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
            runs.back().text.append(line.substr(start, i - start));
        }
    }

    // Overwrites scratch_, so it must not be called while the runs in scratch_ are being walked. A
    // run whose font is missing adds no width, and draw() skips it too.
    int measure(std::string_view line) {
        segment(line, scratch_);
        int total = 0;
        for (const Run& run : scratch_) {
            TTF_Font* f = font(run.face);
            int w = 0, h = 0;
            if (f && TTF_SizeUTF8(f, run.text.c_str(), &w, &h) == 0) total += w;
        }
        return total;
    }

    // Fills lines greedily and appends at least one, even for an empty paragraph, so blank lines
    // keep their height.
    void wrap(std::string_view paragraph, std::vector<Line>& out) {
        const float box = r_.boxWidth;
        if (box <= 0) {
            out.push_back({std::string(paragraph), measure(paragraph)});
            return;
        }
        // Break opportunities: after a space, and on either side of a Han or kana character.
        std::vector<std::string> tokens;
        std::string cur;
        for (size_t i = 0; i < paragraph.size();) {
            size_t start = i;
            uint32_t cp = FontLibrary::decodeUtf8(paragraph, i);
            std::string_view ch = paragraph.substr(start, i - start);
            if (breaksAnywhere(cp)) {
                if (!cur.empty()) tokens.push_back(std::move(cur));
                // A moved-from string has no guaranteed content, so it is cleared before reuse.
                cur.clear();
                // Each such character is a token of its own: "ab cd" followed by two Han
                // characters gives "ab ", "cd" and two single ones.
                tokens.emplace_back(ch);
                continue;
            }
            cur.append(ch);
            if (cp == ' ') {
                tokens.push_back(std::move(cur));
                cur.clear();
            }
        }
        if (!cur.empty()) tokens.push_back(std::move(cur));
        std::string line;
        for (const std::string& t : tokens) {
            std::string candidate = line + t;
            std::string trimmed = candidate;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            // Trailing spaces do not count towards the width, and half a pixel of overrun is
            // allowed. The first token on a line is always accepted, so a word wider than the box
            // stands alone on an overlong line instead of looping or being split.
            if (!line.empty() && static_cast<float>(measure(trimmed)) > box + 0.5f) {
                while (!line.empty() && line.back() == ' ') line.pop_back();
                out.push_back({line, measure(line)});
                line = t;
            } else {
                line = std::move(candidate);
            }
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.push_back({line, measure(line)});
    }

    // Splits at line feeds and drops a carriage return before them. Text that ends in a line feed
    // gets a last empty line, and there is always at least one line, which the lines.size() - 1 in
    // draw() and fits() relies on.
    void layout(std::vector<Line>& lines) {
        lines.clear();
        std::string_view text = r_.text;
        size_t start = 0;
        while (true) {
            size_t nl = text.find('\n', start);
            std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
            if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
            wrap(para, lines);
            if (nl == std::string_view::npos) break;
            start = nl + 1;
        }
    }

    // Distance between baselines. A font height of 20 with spacing 1.2 gives 24; with no font at
    // all the pixel size stands in for the height.
    int lineAdvance() {
        TTF_Font* f = font(Face::Latin);
        if (!f) f = font(Face::Cjk);
        if (!f) f = font(Face::Devanagari);
        int h = f ? TTF_FontHeight(f) : px_;
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * r_.lineSpacing)));
    }

    void metrics(int& ascent, int& descent) {
        ascent = descent = 0;
        // Only the first face there is sets them; opening the others (the CJK collection is
        // slow to open) at every size a best fit tries would cost more than the text.
        for (int fi = 0; fi < static_cast<int>(Face::Count) && ascent == 0; ++fi) {
            TTF_Font* f = font(static_cast<Face>(fi));
            if (!f) continue;
            ascent = std::max(ascent, TTF_FontAscent(f));
            // SDL_ttf reports descent as a negative number below the baseline, so it is negated
            // here.
            descent = std::max(descent, -TTF_FontDescent(f));
        }
    }

    void draw(const std::vector<Line>& lines, assets::Image& img) {
        int ascent = 0, descent = 0;
        metrics(ascent, descent);
        const int advance = lineAdvance();
        int width = 1;
        for (const Line& l : lines) width = std::max(width, l.width);
        // One pixel of margin goes on each side. Three lines with advance 24, ascent 18 and
        // descent 5 give 2 * 24 + 18 + 5 + 2 = 73.
        const int height = advance * static_cast<int>(lines.size() - 1) + ascent + descent + 2;
        img = assets::Image{width + 2, height, {}};
        img.rgba.assign(static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4, 0);
        // Transparent pixels are white as well, because blit() writes alpha only and never touches
        // colour.
        for (size_t i = 0; i < img.rgba.size(); i += 4) img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 255;
        int baseline = ascent + 1;
        for (const Line& l : lines) {
            // 1 centres, 2 aligns right and other values align left, within the widest line. For a
            // width of 100 and a line of 60, x is 21, 41 or 1.
            int x = 1 + (r_.horizontalAlign == 1 ? (width - l.width) / 2 : r_.horizontalAlign == 2 ? width - l.width : 0);
            segment(l.text, scratch_);
            for (const Run& run : scratch_) {
                TTF_Font* f = font(run.face);
                if (!f || run.text.empty()) continue;
                SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
                if (!s) continue;
                SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                if (argb) {
                    // Subtracting each font's own ascent puts runs in different faces on one
                    // baseline.
                    blit(img, argb, x, baseline - TTF_FontAscent(f));
                    if (argb != s) SDL_FreeSurface(argb);
                }
                x += s->w;
                SDL_FreeSurface(s);
            }
            baseline += advance;
        }
    }

    // Copies the coverage of a 32-bit ARGB surface into the image's alpha and clips whatever falls
    // outside.
    static void blit(assets::Image& img, SDL_Surface* s, int ox, int oy) {
        SDL_LockSurface(s);
        for (int y = 0; y < s->h; ++y) {
            int ty = oy + y;
            if (ty < 0 || ty >= img.height) continue;
            // Rows are stepped by pitch, in bytes, since a surface row may be padded beyond its
            // width.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                int tx = ox + x;
                if (tx < 0 || tx >= img.width) continue;
                uint8_t a = static_cast<uint8_t>(row[x] >> 24);
                uint8_t& dst = img.rgba[(static_cast<size_t>(ty) * img.width + tx) * 4 + 3];
                // Keeping the larger value stops the empty part of one run from erasing a glyph it
                // overlaps.
                dst = std::max(dst, a);
            }
        }
        SDL_UnlockSurface(s);
    }

    // Needs a positive boxWidth, since otherwise any visible line would count as too wide;
    // rasterize() probes only in that case. A boxHeight of 0 or less means no height limit.
    bool fits(const std::vector<Line>& lines) {
        int ascent = 0, descent = 0;
        metrics(ascent, descent);
        float h = static_cast<float>(lineAdvance() * static_cast<int>(lines.size() - 1) + ascent + descent);
        bool wide = false;
        for (const Line& l : lines) wide = wide || static_cast<float>(l.width) > r_.boxWidth + 0.5f;
        return !wide && (r_.boxHeight <= 0 || h <= r_.boxHeight + 0.5f);
    }

private:
    FontLibrary& fonts_;
    const TextLayoutRequest& r_;
    int px_;
    Region region_;
    std::vector<Run> scratch_;
};
}  // namespace

assets::Image TextRasterizer::rasterize(const TextLayoutRequest& request) {
    assets::Image img;
    if (request.text.empty() || !fonts_.ready()) return img;
    std::vector<Line> lines;
    int px = std::clamp(request.pixelSize, 4, 256);
    if (request.bestFit && request.boxWidth > 0) {
        // Both limits are held to 4..256, and the minimum is never above the maximum, so at least
        // one size is probed.
        int hi = std::clamp(request.maxPixelSize, 4, 256), lo = std::clamp(request.minPixelSize, 4, hi);
        // Largest size that fits, found by halving: each probe lays the text out once.
        int best = lo;
        // Assumes that a size above one that fails would fail too. From 10 to 40 the first probe
        // is 25; if it fits, the next is 33. If nothing fits, best stays at the minimum and the
        // text overflows the box.
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            Layout probe(fonts_, request, mid);
            probe.layout(lines);
            if (probe.fits(lines)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        px = best;
    }
    // Laid out again because lines holds the result of the last probe, which need not be the
    // chosen size.
    Layout layout(fonts_, request, px);
    layout.layout(lines);
    layout.draw(lines, img);
    return img;
}

}  // namespace eng
