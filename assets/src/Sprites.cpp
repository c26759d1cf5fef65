/*
 * Draws the game's 2D pictures pixel by pixel from fixed coordinates, shapes and noise, and lists
 * them by path. spriteCatalogue pairs paths with functions, so listing the catalogue paints
 * nothing; a picture is made when its function is called. The helpers paint onto an Image passed
 * by reference, and later shapes cover earlier ones, so statement order is the layering and
 * reordering calls changes the picture. Helpers that erase or clip work on whatever is already
 * there, so they come after the shapes they cut. Random details use seeds fixed in the code or
 * derived from the picture index.
 */
#include "assets/Sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "assets/Random.h"

namespace assets {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Ink is white here, not dark: the plain icons are light shapes that rely on withShadow for
// contrast.
constexpr Colour kInk = palette::kWhite;
// Its alpha is also used as a plain multiplier in withShadow, where the layer's own alpha is
// scaled by 0.35.
constexpr Colour kShadow = rgb(0x000000, 0.35f);

// Eases from 0 at e0 to 1 at e1 with zero slope at both ends. The edges must differ, since their
// distance is the divisor. For example smoothstep(0, 0.55, 0.275) has t = 0.5 and gives 0.25 * 2 =
// 0.5.
float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Clears alpha inside a disc (antialiased), for holes cut through a shape.
void eraseCircle(Image& img, float cx, float cy, float r) {
    // The box is widened by a pixel or so to catch the soft edge, then cut to the image, so a disc
    // may hang over the border.
    for (int y = std::max(0, static_cast<int>(cy - r - 1)); y < std::min(img.height, static_cast<int>(cy + r + 2)); ++y)
        for (int x = std::max(0, static_cast<int>(cx - r - 1)); x < std::min(img.width, static_cast<int>(cx + r + 2)); ++x) {
            // Signed distance from the pixel's centre to the circle: negative inside, positive
            // outside.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) - r;
            // Gives a ramp one pixel wide: d = -0.5 or less erases fully, d = 0 keeps half, and d
            // = 0.5 or more leaves the pixel as it was.
            const float keep = std::clamp(0.5f + d, 0.0f, 1.0f);
            Colour c = getPixel(img, x, y);
            // Multiplying instead of assigning keeps transparent pixels transparent and lets
            // overlapping holes combine.
            c.a *= keep;
            setPixel(img, x, y, c);
        }
}

// Unlike eraseCircle this has hard edges and clears whole pixels, rounding the start down and the
// end up. The keyhole slot (61, 80, 6, 16) clears columns 61 to 66 and rows 80 to 95.
void eraseRect(Image& img, float x0, float y0, float w, float h) {
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(img.height, static_cast<int>(std::ceil(y0 + h))); ++y)
        for (int x = std::max(0, static_cast<int>(x0)); x < std::min(img.width, static_cast<int>(std::ceil(x0 + w))); ++x) {
            Colour c = getPixel(img, x, y);
            c.a = 0.0f;
            setPixel(img, x, y, c);
        }
}

// The banners' six faint white slants, leaning right from `bottom` up to `top`.
void fillBannerStripes(Image& img, float bottom, float top, float alpha) {
    for (int i = 0; i < 6; ++i) {
        // Stripes start 96 pixels apart, are 20 wide and lean 40 to the right, so the last one
        // runs from x = 480 to x = 540 at the top, beyond a 512-pixel banner.
        const float x = static_cast<float>(i) * 96.0f;
        fillPolygon(img, {{x, bottom}, {x + 40, top}, {x + 60, top}, {x + 20, bottom}}, rgb(0xFFFFFF, alpha));
    }
}

// Multiplies alpha by a rounded-rect mask covering the whole image, so
// decorations cannot spill past the rounded corners.
void clipToRoundedRect(Image& img, float radius) {
    // Just the mask's alpha is used. Its edge is antialiased by the fill, so the clipped corners
    // come out soft as well.
    Image mask = makeImage(img.width, img.height);
    fillRoundedRect(mask, 0, 0, static_cast<float>(img.width), static_cast<float>(img.height), radius, palette::kWhite);
    // Starts at 3 and steps by 4 to visit the alpha bytes of the RGBA data. Adding 127 before
    // dividing by 255 rounds to nearest, so a mask of 255 leaves the alpha unchanged and a mask of
    // 0 clears it.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4)
        img.rgba[i] = static_cast<std::uint8_t>((img.rgba[i] * mask.rgba[i] + 127) / 255);
}

// Icon layer plus a soft drop shadow so it reads on any button colour.
Image withShadow(const Image& layer) {
    Image out = makeImage(layer.width, layer.height);
    Image shadow = layer;
    // Turns the copy into a black silhouette whose alpha follows the icon's own, so holes and soft
    // edges carry over. A solid 255 becomes 255 * 0.35 = 89 after truncation.
    for (std::size_t i = 0; i < shadow.rgba.size(); i += 4) {
        shadow.rgba[i] = shadow.rgba[i + 1] = shadow.rgba[i + 2] = 0;
        shadow.rgba[i + 3] = static_cast<std::uint8_t>(shadow.rgba[i + 3] * kShadow.a);
    }
    // The shadow goes down first, 2 pixels right and 4 down, so the icon placed at the origin
    // covers most of it.
    blit(out, shadow, 2, 4);
    blit(out, layer, 0, 0);
    return out;
}

// Walks round the circle alternating outer and inner radius, giving tips * 2 points pi / tips
// apart: five tips make ten points at 36 degrees. Image y grows downward, so the default rotation
// of -90 degrees puts the first tip straight up at cy - outer.
std::vector<Vec2> starPoints(float cx, float cy, float outer, float inner, int tips, float rotation = -kPi / 2) {
    std::vector<Vec2> pts;
    for (int i = 0; i < tips * 2; ++i) {
        const float a = rotation + kPi * static_cast<float>(i) / static_cast<float>(tips);
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return pts;
}

// Corners are taken relative to the centre, turned, then moved to (cx, cy). With y pointing down,
// a positive angle turns clockwise on screen.
std::vector<Vec2> rotatedRect(float cx, float cy, float w, float h, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    std::vector<Vec2> pts;
    for (auto [x, y] : std::array<std::pair<float, float>, 4>{{{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}})
        pts.push_back({cx + x * c - y * s, cy + x * s + y * c});
    return pts;
}

Colour buttonBase(ButtonColour c) {
    switch (c) {
        case ButtonColour::Blue: return rgb(0x2E86DE);
        case ButtonColour::Green: return rgb(0x27AE60);
        case ButtonColour::Red: return rgb(0xE74C3C);
        case ButtonColour::Orange: return rgb(0xF39C12);
        case ButtonColour::Purple: return rgb(0x8E44AD);
        case ButtonColour::Grey: return rgb(0x7F8C8D);
        case ButtonColour::Yellow: return rgb(0xF1C40F);
        case ButtonColour::Pink: return palette::kPink;
    }
    // Reached for a value outside the listed colours, which gets the same blue as
    // ButtonColour::Blue. Without it the function could end with no return value.
    return rgb(0x2E86DE);
}

// Shared by both sound icons. The cone overlaps the box between x = 40 and 46 so no seam shows,
// and its wide edge at x = 66 is where the SoundOn arcs are centred.
void drawSpeaker(Image& img) {
    fillRoundedRect(img, 22, 48, 24, 32, 4, kInk);
    fillPolygon(img, {{40, 50}, {66, 28}, {66, 100}, {40, 78}}, kInk);
}

void drawLockBody(Image& img, bool open) {
    // The closed shackle is centred on the body. The open one sits higher and its arc is centred
    // 22 pixels, one radius, to the right, so its left end stands at x = 64 and its right end
    // hangs free at x = 108.
    const float shackleX = 64, shackleY = open ? 40 : 52;
    if (open) {
        drawArc(img, shackleX + 22, shackleY, 22, kPi, 2 * kPi, 11, kInk);
        drawLine(img, shackleX, shackleY, shackleX, shackleY + 6, 11, kInk);
    } else {
        drawArc(img, shackleX, shackleY, 22, kPi, 2 * kPi, 11, kInk);
        // The legs run to y = 62, past the body's top at 58, so that they join it without a gap.
        drawLine(img, shackleX - 22, shackleY, shackleX - 22, 62, 11, kInk);
        drawLine(img, shackleX + 22, shackleY, shackleX + 22, 62, 11, kInk);
    }
    fillRoundedRect(img, 30, 58, 68, 52, 10, kInk);
    // The keyhole is a disc and a slot cut through the finished body. Filling the body afterwards
    // would close it again.
    eraseCircle(img, 64, 78, 7);
    eraseRect(img, 61, 80, 6, 16);
}

// Coordinates are plain pixels around a centre of (64, 64), so a change to kIconSize moves the
// border but does not rescale the drawings. The layer must start out transparent, because the
// erase calls make holes by clearing alpha. A value with no case leaves the layer as it was.
void drawIconShape(Image& img, Icon icon) {
    switch (icon) {
        case Icon::Pause:
            fillRoundedRect(img, 34, 26, 22, 76, 6, kInk);
            fillRoundedRect(img, 72, 26, 22, 76, 6, kInk);
            break;
        case Icon::Play:
            fillPolygon(img, {{40, 24}, {102, 64}, {40, 104}}, kInk);
            // Strokes along the three sides reach 4 pixels beyond the triangle, thickening it and
            // softening its sharp corners.
            drawLine(img, 40, 24, 40, 104, 8, kInk);
            drawLine(img, 40, 24, 102, 64, 8, kInk);
            drawLine(img, 40, 104, 102, 64, 8, kInk);
            break;
        case Icon::Settings:
            // A bar passes through the centre and forms two opposite teeth, so eight bars 22.5
            // degrees apart give sixteen. The half turn is enough, as the other half would repeat
            // the same bars.
            for (int i = 0; i < 8; ++i)
                fillPolygon(img, rotatedRect(64, 64, 18, 96, kPi * static_cast<float>(i) / 8.0f), kInk);
            fillCircle(img, 64, 64, 36, kInk);
            // The hub hole comes after the bars and disc, which all cover the centre.
            eraseCircle(img, 64, 64, 15);
            break;
        case Icon::SoundOn:
            drawSpeaker(img);
            // Angles run from -0.9 to 0.9 radians around zero, which points right, so both waves
            // open away from the speaker.
            drawArc(img, 66, 64, 18, -0.9f, 0.9f, 7, kInk);
            drawArc(img, 66, 64, 34, -0.9f, 0.9f, 7, kInk);
            break;
        case Icon::SoundOff:
            drawSpeaker(img);
            drawLine(img, 80, 48, 108, 80, 9, kInk);
            drawLine(img, 108, 48, 80, 80, 9, kInk);
            break;
        case Icon::Music:
            fillEllipse(img, 42, 94, 15, 11, kInk);
            fillEllipse(img, 90, 84, 15, 11, kInk);
            drawLine(img, 55, 94, 55, 32, 7, kInk);
            drawLine(img, 103, 84, 103, 22, 7, kInk);
            fillPolygon(img, {{52, 28}, {106, 16}, {106, 34}, {52, 46}}, kInk);
            break;
        case Icon::Back:
            fillPolygon(img, {{22, 64}, {62, 26}, {62, 102}}, kInk);
            drawLine(img, 56, 64, 104, 64, 22, kInk);
            break;
        case Icon::Home:
            fillPolygon(img, {{64, 18}, {114, 62}, {14, 62}}, kInk);
            fillRect(img, 30, 58, 68, 50, kInk);
            fillRect(img, 84, 26, 12, 26, kInk);
            eraseRect(img, 54, 76, 20, 32);
            break;
        case Icon::Lock: drawLockBody(img, false); break;
        case Icon::Unlock: drawLockBody(img, true); break;
        case Icon::Cash:
            // A darker disc 8 pixels larger in radius is laid under the face to form the coin's
            // rim; the cookie gets its edge the same way.
            fillCircle(img, 64, 64, 50, rgb(0xC99700));
            fillCircle(img, 64, 64, 42, palette::kGold);
            strokeCircle(img, 64, 64, 36, 3, rgb(0xC99700));
            drawTextCentred(img, 65, 43, "$", 6, rgb(0x9A7300));
            fillEllipse(img, 48, 40, 12, 6, rgb(0xFFFFFF, 0.45f));
            break;
        case Icon::Cookie: {
            fillCircle(img, 64, 64, 50, rgb(0xB5743A));
            fillCircle(img, 64, 64, 45, rgb(0xD9A066));
            const Vec2 chips[] = {{46, 44}, {74, 38}, {84, 66}, {56, 72}, {40, 86}, {70, 92}, {92, 88}, {36, 62}};
            for (Vec2 c : chips) fillEllipse(img, c.x, c.y, 6.5f, 5, rgb(0x4A2A12));
            // The bites come last, after the chips, because anything painted later would fill them
            // in again.
            eraseCircle(img, 108, 34, 20);
            eraseCircle(img, 116, 58, 12);
            break;
        }
        case Icon::Star:
            // Centred at y = 68, not 64, because a five-pointed star reaches less far down than
            // up: the top tip is at 14 and the lower tips near 112, which balances it in the icon.
            // The smaller star on top leaves a gold border.
            fillPolygon(img, starPoints(64, 68, 54, 23, 5), palette::kGold);
            fillPolygon(img, starPoints(64, 68, 38, 16, 5), rgb(0xFFE27A));
            break;
        case Icon::Trophy: {
            const Colour gold = palette::kGold, dark = rgb(0xC99700);
            // Two half circles form the handles, the left one from 90 to 270 degrees and the right
            // one from -90 to 90. They are painted before the cup, which then overlaps them.
            drawArc(img, 34, 44, 14, kPi * 0.5f, kPi * 1.5f, 7, dark);
            drawArc(img, 94, 44, 14, -kPi * 0.5f, kPi * 0.5f, 7, dark);
            fillPolygon(img, {{30, 22}, {98, 22}, {92, 56}, {78, 72}, {50, 72}, {36, 56}}, gold);
            fillRect(img, 58, 70, 12, 20, dark);
            fillRoundedRect(img, 40, 88, 48, 12, 3, gold);
            fillRoundedRect(img, 34, 98, 60, 12, 3, dark);
            fillPolygon(img, starPoints(64, 42, 14, 6, 5), rgb(0xFFF3B0));
            break;
        }
        case Icon::Check:
            drawLine(img, 24, 66, 52, 94, 18, rgb(0x2ECC71));
            drawLine(img, 52, 94, 106, 34, 18, rgb(0x2ECC71));
            break;
        case Icon::Cross:
            drawLine(img, 32, 32, 96, 96, 18, rgb(0xE74C3C));
            drawLine(img, 96, 32, 32, 96, 18, rgb(0xE74C3C));
            break;
        case Icon::Gift: {
            const Colour box = rgb(0xE74C3C), ribbon = palette::kGold;
            fillRect(img, 22, 56, 84, 54, box);
            // The lid is wider than the box and overlaps its top by 4 pixels; the brighter shade
            // separates the two.
            fillRect(img, 16, 42, 96, 18, scaled(box, 1.1f));
            // The ribbon follows box and lid since it runs over both, and the knot at (64, 36)
            // then hides where the two loops meet.
            fillRect(img, 56, 42, 16, 68, ribbon);
            fillEllipse(img, 48, 32, 16, 10, ribbon);
            fillEllipse(img, 80, 32, 16, 10, ribbon);
            fillCircle(img, 64, 36, 8, scaled(ribbon, 0.85f));
            break;
        }
    }
}

// Describes what makeLessonPicture should show for a drill: where balls land, plus flags that
// switch parts of the picture on or off.
struct LessonDrill {
    // Points at a string literal, so it stays valid however long the struct is kept.
    const char* label;
    std::vector<Vec2> landings;  // in table metres (x, z), player's half
    // Makes the incoming arrows red and thicker, leaves out the return arrows, and adds a shield,
    // for which the number and label move.
    bool fast = false;
    // Replaces the single player dot with a faint start dot, an arrow and a solid end dot.
    bool stepAround = false;
    // Adds two bullseyes on the opponent's half.
    bool targets = false;
};

// Positive x is to the player's right and negative z is the player's side. Lessons 1 and 3 share a
// drill, as do 2 and 4; the picture tells them apart by the number and an extra mark.
LessonDrill lessonDrill(int number) {
    switch (number) {
        case 1: case 3: return {"FH", {{0.45f, -0.8f}}};
        case 2: case 4: return {"BH", {{-0.45f, -0.8f}}};
        case 5: return {"FH-BH", {{0.45f, -0.75f}, {-0.45f, -0.9f}}};
        case 6: return {"3 WAY", {{-0.5f, -0.8f}, {0.0f, -0.95f}, {0.5f, -0.8f}}};
        // The flags are filled by position in the order fast, stepAround, targets, so this sets
        // stepAround. Reordering the struct's fields would silently change these drills.
        case 7: return {"STEP", {{-0.5f, -0.85f}}, false, true};
        case 8: return {"BLOCK", {{0.2f, -0.6f}, {-0.25f, -0.7f}}, true};
        // Serves lesson 9 and also any number without a case of its own.
        default: return {"RANDOM", {{0.5f, -0.5f}, {-0.3f, -1.0f}, {0.1f, -0.8f}, {-0.55f, -0.45f}}, false, false, true};
    }
}

// Draws a shaft and a triangular head whose size follows the line width: width 3 gives a head 9
// long and 10.8 across. The shaft ends at the base of the head, so it does not blunt the tip.
void drawArrow(Image& img, Vec2 from, Vec2 to, float width, Colour c) {
    const float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    // Without this, equal points would divide by zero below and pass invalid coordinates to the
    // drawing calls.
    if (len <= 0.0f) return;
    const float ux = dx / len, uy = dy / len, head = width * 3.0f;
    const Vec2 base{to.x - ux * head, to.y - uy * head};
    drawLine(img, from.x, from.y, base.x, base.y, width, c);
    // (-uy, ux) is the direction turned a quarter turn; stepping along it both ways from the base
    // gives the head's two back corners.
    fillPolygon(img, {to, {base.x - uy * head * 0.6f, base.y + ux * head * 0.6f}, {base.x + uy * head * 0.6f, base.y - ux * head * 0.6f}}, c);
}

// Table top seen from above, player's end at the bottom.
struct TableView {
    // Top-left corner and size of the table, in image pixels.
    float x, y, w, h;
    // Converts metres, with the origin at the table's centre and z held in the y member, to
    // pixels. z is flipped because the far end is at the top of the image. With the lesson view
    // {34, 8, 90, 160} the centre (0, 0) lands on (79, 88). Nothing is clamped, so points beyond
    // the table, such as the players, can be mapped too.
    Vec2 map(Vec2 court) const {
        return {x + (court.x / kTableWidth + 0.5f) * w, y + (0.5f - court.y / kTableLength) * h};
    }
};

void drawTableTopView(Image& img, const TableView& v) {
    fillRoundedRect(img, v.x - 3, v.y - 3, v.w + 6, v.h + 6, 4, rgb(0x0D2329));
    fillRect(img, v.x, v.y, v.w, v.h, palette::kTableTop);
    strokeRoundedRect(img, v.x + 1.5f, v.y + 1.5f, v.w - 3, v.h - 3, 0, 2.5f, palette::kTableLine);
    drawLine(img, v.x + v.w / 2, v.y, v.x + v.w / 2, v.y + v.h, 1.2f, palette::kTableLine);
    // The net line extends 8 pixels beyond both sides and is drawn last so that it crosses the
    // centre line.
    drawLine(img, v.x - 8, v.y + v.h / 2, v.x + v.w + 8, v.y + v.h / 2, 3.5f, rgb(0xDDE6F0));
}

// Works in metres with the blade's centre as origin and the handle along negative y, then converts
// through `place`. At angle 0 the blade is on top and the handle hangs down. (cx, cy) is therefore
// the blade's centre, not the middle of the whole paddle.
void drawPaddleShape(Image& img, PaddleKind kind, float cx, float cy, float pxPerMetre, float angle, bool shadow) {
    const PaddleStyle style = paddleStyle(kind);
    const float c = std::cos(angle), s = std::sin(angle);
    // Rotates, scales and flips y in one step. The model's up direction (0, 1) becomes (sin,
    // -cos): straight up at 0, and to the right at a quarter turn, so positive angles turn
    // clockwise.
    const auto place = [&](Vec2 p) { return Vec2{cx + (p.x * c + p.y * s) * pxPerMetre, cy + (p.x * s - p.y * c) * pxPerMetre}; };
    // The handle starts 1 cm inside the blade's lower edge. The rim is filled later and hides the
    // overlap.
    const float handleTop = -kBladeHalfHeight + 0.01f, handleBottom = -kBladeHalfHeight - kHandleLength;
    const float hw = kind == PaddleKind::Vozivude ? 0.018f : 0.015f;
    std::vector<Vec2> handle = {place({-hw, handleTop}), place({hw, handleTop}), place({hw, handleBottom}), place({-hw, handleBottom})};
    std::vector<Vec2> blade, rim;
    for (Vec2 p : paddleOutline(kind, 96)) {
        blade.push_back(place(p));
        // The rim is the outline pushed 4 mm straight away from the centre: (0.06, 0.08), at
        // length 0.1, becomes (0.0624, 0.0832). An outline point at the origin would divide by
        // zero.
        const float len = std::hypot(p.x, p.y);
        rim.push_back(place({p.x * (len + 0.004f) / len, p.y * (len + 0.004f) / len}));
    }
    if (shadow) {
        // The offset is added after rotation, in image pixels, so the shadow falls to the lower
        // right whatever the paddle's angle.
        std::vector<Vec2> sh = rim, hs = handle;
        for (Vec2& p : sh) p = {p.x + 6, p.y + 8};
        for (Vec2& p : hs) p = {p.x + 6, p.y + 8};
        fillPolygon(img, sh, kShadow);
        fillPolygon(img, hs, kShadow);
    }
    fillPolygon(img, handle, style.handle);
    for (int i = 0; i < 3; ++i) {
        // Accent bands 7 mm high, with starts 25 mm apart, counted up from 15 mm above the end of
        // the handle.
        const float y0 = handleBottom + 0.015f + 0.025f * static_cast<float>(i);
        // The test does not depend on i, so these two kinds leave on the first pass and get no
        // bands.
        if (kind == PaddleKind::Base || kind == PaddleKind::LotusPink) break;
        fillPolygon(img, {place({-hw, y0}), place({hw, y0}), place({hw, y0 + 0.007f}), place({-hw, y0 + 0.007f})}, style.handleAccent);
    }
    if (kind == PaddleKind::LotusPink || kind == PaddleKind::VUV) {
        const Vec2 end = place({0, handleBottom});
        fillCircle(img, end.x, end.y, 0.016f * pxPerMetre, style.handleAccent);
    }
    // The blade covers the rim except for its outer 4 mm, which stays visible as the edge. Both
    // also cover the top of the handle.
    fillPolygon(img, rim, style.edge);
    fillPolygon(img, blade, style.frontRubber);
    // Rubber sheen.
    const Vec2 gloss = place({-0.025f, 0.035f});
    // The centre of the sheen turns with the paddle, but the ellipse itself stays level with the
    // image.
    fillEllipse(img, gloss.x, gloss.y, 0.03f * pxPerMetre, 0.018f * pxPerMetre, rgb(0xFFFFFF, 0.16f));
    // Built from (cx, cy) directly instead of through `place`, so the star stays upright on a
    // tilted paddle.
    if (kind == PaddleKind::VUV) fillPolygon(img, starPoints(cx, cy, 0.02f * pxPerMetre, 0.008f * pxPerMetre, 5), palette::kGold);
    if (kind == PaddleKind::ZIZ) {
        std::vector<Vec2> zig;
        // Seven points spread over 10 cm, alternately 12 mm below and above the centre, which the
        // next loop joins with six strokes.
        for (int i = 0; i <= 6; ++i) zig.push_back(place({-0.05f + 0.1f * static_cast<float>(i) / 6.0f, i % 2 ? 0.012f : -0.012f}));
        for (std::size_t i = 0; i + 1 < zig.size(); ++i) drawLine(img, zig[i].x, zig[i].y, zig[i + 1].x, zig[i + 1].y, 0.008f * pxPerMetre, rgb(0x101010));
    }
}

// Maps heat to a colour through five stops, from fully transparent dark red to pale yellow. The
// four gaps between them explain the factor 4: t = 0.6 becomes 2.4, which is 40% of the way from
// the third stop to the fourth.
Colour fireRamp(float t) {
    static constexpr Colour kStops[] = {rgb(0x400000, 0.0f), rgb(0xA01000, 0.85f), rgb(0xF05A00), rgb(0xFFB000), rgb(0xFFF4C0)};
    t = std::clamp(t, 0.0f, 1.0f) * 4.0f;
    // The cap at 3 matters for t = 1, where the scaled value is 4. It then blends fully to the
    // last stop instead of reading past the array.
    const int i = std::min(3, static_cast<int>(t));
    return mix(kStops[i], kStops[i + 1], t - static_cast<float>(i));
}

// Paints from back to front: rear hair, shoulders, neck, ears, face, top hair, features, then
// extras. The look supplies colours and hair style, while the index alone decides expression,
// beard, glasses and headband, so reordering the legends moves those extras to other people.
void drawLegendFace(Image& img, const FigureLook& look, int index) {
    const float cx = 128, cy = 112;
    const Colour skinShade = scaled(look.skin, 0.82f);
    // Hair behind the face.
    if (look.hairStyle == 2) fillRoundedRect(img, cx - 70, cy - 60, 140, 150, 60, look.hair);
    // Shoulders and neck.
    fillEllipse(img, cx, 250, 104, 62, look.shirt);
    fillEllipse(img, cx, 250, 40, 30, scaled(look.shirt, 0.8f));
    fillRect(img, cx - 20, cy + 50, 40, 40, skinShade);
    // Ears, face.
    fillEllipse(img, cx - 56, cy + 6, 11, 17, skinShade);
    fillEllipse(img, cx + 56, cy + 6, 11, 17, skinShade);
    fillEllipse(img, cx, cy, 56, 68, look.skin);
    // Hair on top.
    switch (look.hairStyle) {
        case 0:
            fillEllipse(img, cx, cy - 44, 58, 32, look.hair);
            fillRect(img, cx - 58, cy - 46, 10, 40, look.hair);
            fillRect(img, cx + 48, cy - 46, 10, 40, look.hair);
            break;
        case 1:
            fillEllipse(img, cx, cy - 44, 58, 30, look.hair);
            for (int i = 0; i < 7; ++i) {
                // Seven spikes 18 pixels apart, from cx - 54 to cx + 54. The remainder term cycles
                // through 0, 1 and 2, lowering the tips by 0, 6 or 12 pixels for an uneven
                // outline.
                const float x = cx - 54 + 18 * static_cast<float>(i);
                fillPolygon(img, {{x - 12, cy - 50}, {x + 2, cy - 96 + static_cast<float>((i * 7) % 3) * 6}, {x + 14, cy - 50}}, look.hair);
            }
            break;
        case 2:
            fillEllipse(img, cx, cy - 46, 60, 30, look.hair);
            fillPolygon(img, {{cx - 58, cy - 46}, {cx + 10, cy - 58}, {cx - 30, cy - 18}}, look.hair);
            break;
        // Hair at the sides only; the pale ellipse is a shine on the bare top of the head.
        case 3:
            fillEllipse(img, cx - 52, cy - 10, 10, 22, look.hair);
            fillEllipse(img, cx + 52, cy - 10, 10, 22, look.hair);
            fillEllipse(img, cx - 20, cy - 50, 16, 8, rgb(0xFFFFFF, 0.3f));
            break;
        case 4:
            fillCircle(img, cx, cy - 84, 24, look.hair);
            fillEllipse(img, cx, cy - 44, 58, 30, look.hair);
            break;
        // Takes styles other than 0 to 4: a slightly darker scalp with one upright strip of hair
        // down the middle.
        default:
            fillEllipse(img, cx, cy - 44, 56, 28, scaled(look.skin, 0.9f));
            fillRoundedRect(img, cx - 12, cy - 104, 24, 70, 10, look.hair);
            break;
    }
    // Brows, eyes, nose, mouth; small per-legend differences in expression.
    const float browTilt = index % 3 == 0 ? 4.0f : (index % 3 == 1 ? -3.0f : 0.0f);
    for (float s : {-1.0f, 1.0f}) {
        const float ex = cx + s * 22;
        // The tilt applies to the end nearer the nose, which is the right end of the left brow and
        // the left end of the right one. A tilt of 4 raises the inner ends 4 pixels, -3 lowers
        // them by 3, and 0 keeps the brows level.
        drawLine(img, ex - 12, cy - 20 - browTilt * (s > 0 ? 1 : 0), ex + 12, cy - 20 - browTilt * (s < 0 ? 1 : 0), 5, scaled(look.hair, 0.8f));
        fillEllipse(img, ex, cy - 4, 10, 7, palette::kWhite);
        // Pupil and glint are shifted the same way in both eyes, not mirrored, so the eyes look in
        // one direction.
        fillCircle(img, ex + 1, cy - 4, 4.5f, rgb(0x2C1A10));
        fillCircle(img, ex + 2.5f, cy - 5.5f, 1.5f, palette::kWhite);
    }
    drawLine(img, cx, cy + 2, cx - 5, cy + 20, 4, skinShade);
    // Even indexes smile: with y pointing down, angles from 0.3 to pi - 0.3 trace the lower half
    // of the circle. Odd ones get a nearly straight mouth.
    if (index % 2 == 0)
        drawArc(img, cx, cy + 24, 18, 0.3f, kPi - 0.3f, 5, rgb(0x7A2E2E));
    else
        drawLine(img, cx - 14, cy + 40, cx + 14, cy + 38, 5, rgb(0x7A2E2E));
    if (index == 1 || index == 7 || index == 10) {
        // Beard.
        fillPolygon(img, {{cx - 50, cy + 10}, {cx + 50, cy + 10}, {cx + 30, cy + 62}, {cx, cy + 74}, {cx - 30, cy + 62}}, withAlpha(look.hair, 0.9f));
        // The beard has just covered the mouth, so it is drawn again on top.
        drawLine(img, cx - 14, cy + 40, cx + 14, cy + 40, 5, rgb(0x7A2E2E));
    }
    if (index == 3 || index == 8) {
        // Glasses.
        for (float s : {-1.0f, 1.0f}) strokeCircle(img, cx + s * 22, cy - 4, 14, 3.5f, rgb(0x222222));
        // The lenses have radius 14 and sit 22 from the middle, so their inner edges are at 8,
        // exactly where the bridge starts and ends.
        drawLine(img, cx - 8, cy - 6, cx + 8, cy - 6, 3, rgb(0x222222));
    }
    if (index == 4 || index == 9) {
        // Headband.
        fillRect(img, cx - 57, cy - 40, 114, 12, palette::kWhite);
        // A 4-pixel stripe in the shirt's colour, centred in the 12-pixel band.
        fillRect(img, cx - 57, cy - 36, 114, 4, look.shirt);
    }
}

}  // namespace

Image makeButton(ButtonColour colour) {
    const Colour base = buttonBase(colour);
    Image img = makeImage(kButtonWidth, kButtonHeight);
    // Three equal plates are stacked at y = 10, 6 and 2 as shadow, dark lip and face. Taking 14
    // off the height leaves 4 pixels below the lowest plate, matching the side margins.
    const float w = kButtonWidth - 8.0f, h = kButtonHeight - 14.0f, r = 26;
    fillRoundedRect(img, 4, 10, w, h, r, rgb(0x000000, 0.3f));
    fillRoundedRect(img, 4, 6, w, h, r, scaled(base, 0.6f));
    fillRoundedRect(img, 4, 2, w, h, r, base);
    // Top-lit gradient clipped to the face by drawing inside a slightly smaller rect.
    Image face = makeImage(kButtonWidth, kButtonHeight);
    // This image serves purely as a coverage mask for the gradient. It is inset by 3 pixels and
    // its radius is reduced by 3, so its corners stay parallel to those of the button.
    fillRoundedRect(face, 7, 5, w - 6, h - 8, r - 3, palette::kWhite);
    for (int y = 0; y < kButtonHeight; ++y)
        for (int x = 0; x < kButtonWidth; ++x) {
            const float m = getPixel(face, x, y).a;
            if (m <= 0.0f) continue;
            // 0 at the top row of the inset face and 1 at its bottom, blending from 1.25 to 0.85
            // times the base colour. The clamp below handles rows at the edge.
            const float t = static_cast<float>(y - 5) / (h - 8);
            // The mask's alpha is the blend strength, so the gradient inherits its soft edge.
            blendPixel(img, x, y, mix(scaled(base, 1.25f), scaled(base, 0.85f), std::clamp(t, 0.0f, 1.0f)), m);
        }
    fillRoundedRect(img, 16, 8, w - 24, h * 0.36f, r * 0.6f, rgb(0xFFFFFF, 0.22f));
    strokeRoundedRect(img, 4, 2, w, h, r, 2, scaled(base, 0.7f));
    return img;
}

// The shape is finished on its own layer, holes included, before the shadow is derived from it.
// Drawing straight onto the result would leave later parts without a shadow.
Image makeIcon(Icon icon) {
    Image layer = makeImage(kIconSize, kIconSize);
    drawIconShape(layer, icon);
    return withShadow(layer);
}

Image makeServeIndicator() {
    Image img = makeImage(kMarkerSize, kMarkerSize);
    // The glow fades to zero alpha at radius 24. Like the ball markers, this is laid out around
    // (24, 24) and does not follow kMarkerSize.
    fillRadialGradient(img, 24, 24, 24, rgb(0xFFD27A, 0.9f), rgb(0xFF8C1A, 0.0f));
    fillCircle(img, 24, 24, 12, palette::kBallWhite);
    strokeCircle(img, 24, 24, 12, 2, palette::kBallOrange);
    fillCircle(img, 20, 20, 3.5f, rgb(0xFFFFFF));
    return img;
}

Image makeGameBallMarker(bool filled) {
    Image img = makeImage(kMarkerSize, kMarkerSize);
    fillCircle(img, 24, 26, 19, rgb(0x000000, 0.3f));
    // Both states share the shadow and nearly the same outline, so swapping one picture for the
    // other does not appear to move the marker.
    if (filled) {
        fillCircle(img, 24, 24, 19, rgb(0xC99700));
        fillCircle(img, 24, 24, 16, palette::kGold);
        fillEllipse(img, 19, 17, 7, 4, rgb(0xFFFFFF, 0.5f));
    } else {
        fillCircle(img, 24, 24, 18, rgb(0x10141C, 0.55f));
        strokeCircle(img, 24, 24, 17, 4, palette::kGold);
    }
    return img;
}

Image makeLegendPortrait(int index) {
    const FigureLook look = legendLook(index);
    Image img = makeImage(kPortraitSize, kPortraitSize);
    // Ties the card to the legend by mixing the shirt's colour 55% towards dark navy.
    const Colour bg = mix(look.shirt, rgb(0x0B1020), 0.55f);
    fillRoundedRect(img, 0, 0, kPortraitSize, kPortraitSize, 28, scaled(bg, 0.7f));
    fillRadialGradient(img, 128, 100, 180, scaled(bg, 1.5f), withAlpha(bg, 0.0f));
    // Light rays behind the head, a different count per legend.
    const int rays = 6 + index % 5;
    for (int i = 0; i < rays; ++i) {
        // The count runs from 6 to 10 and then repeats, so legends 0 and 5 both have six rays; the
        // turn of 0.2 radians per index makes those two differ.
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(rays) + 0.2f * static_cast<float>(index);
        fillPolygon(img, {{128, 110}, {128 + std::cos(a - 0.12f) * 200, 110 + std::sin(a - 0.12f) * 200},
                          {128 + std::cos(a + 0.12f) * 200, 110 + std::sin(a + 0.12f) * 200}}, rgb(0xFFFFFF, 0.06f));
    }
    drawLegendFace(img, look, index);
    // Must follow the rays and the face, which ignore the rounded corners, and precede the border,
    // which is meant to lie on the trimmed edge.
    clipToRoundedRect(img, 28);
    // The first six legends get a silver frame, the rest gold.
    strokeRoundedRect(img, 3, 3, kPortraitSize - 6, kPortraitSize - 6, 26, 6, index < 6 ? rgb(0xBDC3C7) : palette::kGold);
    return img;
}

// Draws the table at the left and the number and label in a column centred on x = 192. Inside the
// loop the landings are handled one at a time, so a later arrow may cross an earlier dot.
Image makeLessonPicture(int number) {
    const LessonDrill drill = lessonDrill(number);
    Image img = makeImage(kLessonWidth, kLessonHeight);
    fillRoundedRect(img, 0, 0, kLessonWidth, kLessonHeight, 18, rgb(0x14213D));
    fillGradient(img, 0, 0, kLessonWidth, kLessonHeight, rgb(0x1F3A70, 0.8f), rgb(0x0B1226, 0.0f));
    const TableView view{34, 8, 90, 160};
    drawTableTopView(img, view);
    const Vec2 opponent = view.map({0.0f, 1.25f});
    const Colour ball = palette::kBallOrange;
    const Colour ret = rgb(0x7FE0C8);
    for (std::size_t i = 0; i < drill.landings.size(); ++i) {
        const Vec2 land = view.map(drill.landings[i]);
        // The start is shifted a tenth of the way towards the landing, so arrows to different
        // spots fan out instead of leaving from one point.
        drawArrow(img, {opponent.x + (land.x - opponent.x) * 0.1f, opponent.y + 6}, land, drill.fast ? 5.0f : 3.0f,
                  drill.fast ? rgb(0xE74C3C) : ball);
        fillCircle(img, land.x, land.y, 5, ball);
        // The return goes to the opposite side at 60% of the landing's width: a ball at x = 0.45
        // is sent back to x = -0.27.
        const Vec2 back = view.map({-drill.landings[i].x * 0.6f, 0.7f});
        // Starts 10 pixels below the landing, clear of the 5-pixel dot, as the ball is hit after
        // it has bounced.
        if (!drill.fast) drawArrow(img, {land.x, land.y + 10}, back, 2.5f, ret);
    }
    if (drill.stepAround) {
        const Vec2 from = view.map({0.1f, -1.55f}), to = view.map({-0.55f, -1.5f});
        fillCircle(img, from.x, from.y + 4, 6, rgb(0xFFFFFF, 0.5f));
        drawArrow(img, from, to, 3, palette::kWhite);
        fillCircle(img, to.x, to.y + 4, 7, palette::kWhite);
    } else {
        const Vec2 player = view.map({0.0f, -1.5f});
        fillCircle(img, player.x, player.y + 4, 7, palette::kWhite);
    }
    if (drill.targets) {
        for (Vec2 t : {Vec2{-0.4f, 0.8f}, Vec2{0.45f, 0.5f}}) {
            const Vec2 p = view.map(t);
            fillCircle(img, p.x, p.y, 11, rgb(0xE74C3C));
            fillCircle(img, p.x, p.y, 7, palette::kWhite);
            fillCircle(img, p.x, p.y, 3.5f, rgb(0xE74C3C));
        }
    }
    if (drill.fast) {
        // The shield covers y from 114 to 166. That is why fast drills put the number at 14 and
        // the label at 78 instead of 40 and 160.
        const float sx = 192, sy = 140;
        fillPolygon(img, {{sx - 22, sy - 26}, {sx + 22, sy - 26}, {sx + 22, sy}, {sx, sy + 26}, {sx - 22, sy}}, rgb(0x7F8C8D));
        fillPolygon(img, {{sx - 16, sy - 20}, {sx + 16, sy - 20}, {sx + 16, sy - 2}, {sx, sy + 18}, {sx - 16, sy - 2}}, rgb(0xBDC3C7));
    }
    const std::string num = std::to_string(number);
    drawTextCentred(img, 192, drill.fast ? 14 : 40, num, 8, palette::kWhite);
    // Marks the second lessons of the two shared drills, which would otherwise differ only in
    // their number.
    if (number == 3 || number == 4) drawTextCentred(img, 192, 108, "II", 4, palette::kGold);
    drawTextCentred(img, 192, drill.fast ? 78 : 160, drill.label, 2.5f, rgb(0xDDE6F0));
    return img;
}

Image makeLoadingPicture(int index) {
    static constexpr Colour kSkies[4][2] = {{rgb(0x0B1A3A), rgb(0x274B8A)},
                                            {rgb(0x3A0B2A), rgb(0xE86A5A)},
                                            {rgb(0x05262A), rgb(0x1E8C84)},
                                            {rgb(0x1A0B3A), rgb(0x7A4BC8)}};
    // The second remainder keeps negative indexes in range: -1 % 4 is -1 in C++, and adding 4
    // gives 3. The result picks the sky, crowd seed, ball position and paddle.
    const int v = ((index % 4) + 4) % 4;
    Image img = makeImage(kLoadingWidth, kLoadingHeight, kSkies[v][0]);
    fillGradient(img, 0, 0, kLoadingWidth, kLoadingHeight, kSkies[v][0], kSkies[v][1]);
    // Light beams from two towers.
    for (float tx : {60.0f, 452.0f}) {
        for (int i = 0; i < 3; ++i) {
            // Three beams of half-width 40, 70 and 100 share one lamp. They overlap, so the faint
            // white adds up to a brighter core. Each tower's beams are shifted 40 pixels towards
            // its own side.
            const float spread = 40.0f + 30.0f * static_cast<float>(i);
            fillPolygon(img, {{tx, 30}, {256 - spread + (tx < 256 ? -40 : 40), 288}, {256 + spread + (tx < 256 ? -40 : 40), 288}},
                        rgb(0xFFF6D8, 0.05f));
        }
        fillRect(img, tx - 4, 30, 8, 258, rgb(0x0A0C12, 0.8f));
        fillRoundedRect(img, tx - 22, 18, 44, 18, 3, rgb(0xFFF6D8));
    }
    // Stands as stepped silhouettes with a dotted crowd.
    Rng rng(0x10AD + static_cast<std::uint64_t>(v));
    for (int k = 0; k < 6; ++k) {
        const float y = 150.0f + 12.0f * static_cast<float>(k);
        // Rows go down the image from y = 150 and take more of the sky's colour as they do, from
        // 15% to 40%, which keeps the steps apart.
        fillRect(img, 0, y, kLoadingWidth, 12, mix(rgb(0x0A0C12), kSkies[v][1], 0.15f + 0.05f * static_cast<float>(k)));
        for (float x = 4; x < kLoadingWidth; x += 7.0f)
            if (rng.chance(0.8)) fillCircle(img, x + rng.range(-1, 1), y + 3, 2.2f, mix(rgb(0x3A3F4A), kSkies[v][1], rng.range(0.0f, 0.7f)));
    }
    // Table in perspective with the net.
    fillPolygon(img, {{150, 288}, {362, 288}, {312, 210}, {200, 210}}, rgb(0x0D2329));
    fillPolygon(img, {{156, 284}, {356, 284}, {308, 214}, {204, 214}}, palette::kTableTop);
    drawLine(img, 256, 214, 256, 284, 1.5f, palette::kTableLine);
    for (auto [a, b] : std::array<std::pair<Vec2, Vec2>, 4>{{{{156, 284}, {356, 284}}, {{356, 284}, {308, 214}}, {{308, 214}, {204, 214}}, {{204, 214}, {156, 284}}}})
        drawLine(img, a.x, a.y, b.x, b.y, 2.5f, palette::kTableLine);
    // The net follows the table and its lines because it stands in front of the far half.
    fillRect(img, 176, 236, 160, 14, rgb(0x1C2A4A, 0.8f));
    fillRect(img, 176, 234, 160, 3, palette::kWhite);
    // Ball with a trail; its arc differs per picture.
    const float bx = 200.0f + 40.0f * static_cast<float>(v), by = 120.0f + 10.0f * static_cast<float>(v % 2);
    // Counts down so that the faintest dot is painted first. The dot for i = 8 is 72 pixels behind
    // with radius 2.8 and alpha 0.06; the one for i = 1 is 9 behind with radius 5.6 and alpha
    // 0.48.
    for (int i = 8; i > 0; --i) {
        const float t = static_cast<float>(i) * 9.0f;
        fillCircle(img, bx - t, by + t * 0.35f - 0.004f * t * t, 6.0f - static_cast<float>(i) * 0.4f, rgb(0xFF8C1A, 0.06f * static_cast<float>(9 - i)));
    }
    fillCircle(img, bx, by, 7, palette::kBallWhite);
    // Uses entries 1 to 4 of kAllPaddles, so the array needs at least five. Odd pictures place the
    // paddle at the left and even ones at the right, both leaning towards the middle.
    drawPaddleShape(img, kAllPaddles[static_cast<std::size_t>(v) + 1], v % 2 ? 120.0f : 400.0f, 130, 420, v % 2 ? 0.5f : -0.5f, true);
    drawTextCentred(img, 256, 24, "TT STADIUM", 5, palette::kWhite);
    drawTextCentred(img, 256, 66, "LOADING...", 2, rgb(0xFFFFFF, 0.8f));
    return img;
}

Image makePaddlePicture(PaddleKind kind) {
    Image img = makeImage(kPaddlePictureWidth, kPaddlePictureHeight);
    // At 850 pixels per metre, 10 cm of paddle is 85 pixels. (96, 88) places the blade's centre,
    // leaving room below for the handle.
    drawPaddleShape(img, kind, 96, 88, 850, 0.0f, true);
    return img;
}

Image makeTableTopTexture() {
    Image img = makeImage(kTableTextureWidth, kTableTextureHeight, palette::kTableTop);
    // Noise comes before the lines, so they keep a flat colour.
    addNoise(img, 0.025f, 24, 0x7AB1E);
    // The two directions have their own pixels-per-metre scale, so a line has its real width on
    // the table even if the texture's proportions differ from the table's.
    const float sx = kTableTextureWidth / kTableWidth, sz = kTableTextureHeight / kTableLength;
    const float lx = kTableLineWidth * sx, lz = kTableLineWidth * sz;
    fillRect(img, 0, 0, lx, kTableTextureHeight, palette::kTableLine);
    fillRect(img, kTableTextureWidth - lx, 0, lx, kTableTextureHeight, palette::kTableLine);
    fillRect(img, 0, 0, kTableTextureWidth, lz, palette::kTableLine);
    fillRect(img, 0, kTableTextureHeight - lz, kTableTextureWidth, lz, palette::kTableLine);
    const float cw = std::max(2.0f, kTableCentreLineWidth * sx);  // at least a texel either side of the middle
    fillRect(img, kTableTextureWidth * 0.5f - cw * 0.5f, 0, cw, kTableTextureHeight, palette::kTableLine);
    return img;
}

Image makeCrowdTexture() {
    constexpr int kW = 512, kH = 256;
    Image img = makeImage(kW, kH, rgb(0x1B1F27));
    Rng rng(0xC20D);
    static constexpr Colour kShirts[] = {rgb(0xE74C3C), rgb(0x3498DB), rgb(0xF1C40F), rgb(0x2ECC71), rgb(0xECF0F1),
                                         rgb(0x9B59B6), rgb(0xE67E22), rgb(0x1ABC9C), rgb(0xFF6FB0), rgb(0x34495E)};
    static constexpr Colour kSkins[] = {rgb(0xFFE0BD), rgb(0xF1C27D), rgb(0xC68642), rgb(0x8D5524)};
    constexpr int kRows = 8;
    constexpr float kRowH = static_cast<float>(kH) / kRows;
    for (int r = 0; r < kRows; ++r) {
        const float y = static_cast<float>(r) * kRowH;
        fillRect(img, 0, y + kRowH - 6, kW, 6, rgb(0x2A3140));
        // Odd rows start half a seat further right, so heads appear between those of the
        // neighbouring rows.
        for (float x = static_cast<float>(r % 2) * 8.0f; x < kW; x += 16.0f) {
            if (rng.chance(0.12)) continue;
            // The limits 10 and 4 must match the lengths of kShirts and kSkins; adding a colour
            // without raising them leaves it unused.
            const Colour shirt = kShirts[rng.below(10)], skin = kSkins[rng.below(4)];
            // h raises the head and lengthens the body by the same amount, so the body's bottom
            // stays on the row's lower edge: 14 - h + 32 - 14 + h = 32.
            const float jx = x + rng.range(-2, 2), h = rng.range(0, 3);
            // Drawn twice across the seam so the texture tiles horizontally.
            for (float wrapX : {jx, jx - static_cast<float>(kW), jx + static_cast<float>(kW)}) {
                fillRoundedRect(img, wrapX - 6, y + 14 - h, 12, kRowH - 14 + h, 4, shirt);
                fillCircle(img, wrapX, y + 9 - h, 5, skin);
            }
        }
    }
    return img;
}

Image makeNetTexture() {
    constexpr int kSize = 64;
    Image img = makeImage(kSize, kSize);
    const Colour cord = rgb(0x1C2A4A, 0.9f);
    for (int i = 0; i < 8; ++i) {
        // Cords are centred at 4, 12 and so on up to 60. The 4-pixel margin at both ends keeps the
        // spacing at 8 when the texture is repeated.
        const float p = 4.0f + 8.0f * static_cast<float>(i);
        fillRect(img, p - 0.75f, 0, 1.5f, kSize, cord);
        fillRect(img, 0, p - 0.75f, kSize, 1.5f, cord);
    }
    return img;
}

Image makeFireFrame(int frame) {
    Image img = makeImage(kFireSize, kFireSize);
    // The noise tiles every kPeriod cells vertically; scrolling exactly one
    // period per loop makes the last frame flow into the first.
    constexpr int kPeriod = 4;
    // Wraps any frame number, negative ones included, into the loop.
    const int f = ((frame % kFireFrames) + kFireFrames) % kFireFrames;
    const float scroll = static_cast<float>(kPeriod) * static_cast<float>(f) / static_cast<float>(kFireFrames);
    for (int y = 0; y < kFireSize; ++y) {
        for (int x = 0; x < kFireSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kFireSize - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) / kFireSize;  // 0 top, 1 bottom
            // Adding scroll samples the noise further down, so its pattern appears to rise from
            // frame to frame.
            const float nx = static_cast<float>(x) / 14.0f, ny = static_cast<float>(y) / 18.0f + scroll;
            // The factor 1 - v keeps the base still and lets the tip swing most.
            const float sway = (fractalNoise(nx * 0.5f, ny, 0xF12E, 3, 0, kPeriod) - 0.5f) * 0.3f * (1.0f - v);
            // At double frequency the noise also scrolls two periods' worth of cells per loop, so
            // the repeat length is doubled with it. Otherwise the loop would not match this call.
            const float lick = fractalNoise(nx * 2.0f, ny * 2.0f, 0xF12F, 2, 0, kPeriod * 2);
            float halfWidth = 0.05f + 0.33f * std::pow(v, 0.9f);
            // Rounds off the base with part of an ellipse. At v = 0.88 the width is multiplied by
            // sqrt(1 - 0.25) = 0.87, and from v = 0.98 down it is zero; max keeps the root's
            // argument from going negative.
            if (v > 0.78f) halfWidth *= std::sqrt(std::max(0.0f, 1.0f - std::pow((v - 0.78f) / 0.2f, 2.0f)));
            // Skipping here also protects the division that follows.
            if (halfWidth <= 0.0f) continue;
            // 1 on the flame's swaying centre line, falling to 0 at its edge.
            const float body = 1.0f - std::abs(u + sway) / halfWidth;
            if (body <= 0.0f) continue;
            // The first term fades the flame towards the tip. The second cuts into it where lick
            // is above 0.3 and is weighted by 1.05 - v, so it tears the top apart and hardly
            // touches the base.
            const float heat = body * 1.35f * smoothstep(0.0f, 0.55f, v) - (lick - 0.3f) * 1.3f * (1.05f - v);
            if (heat <= 0.0f) continue;
            Colour c = fireRamp(heat);
            // A second fade on top of the ramp's own alpha softens the outline where heat is below
            // 0.2.
            c.a *= smoothstep(0.0f, 0.2f, heat);
            setPixel(img, x, y, c);
        }
    }
    return img;
}

Image makeMotionFrame(int frame) {
    Image img = makeImage(kMotionWidth, kMotionHeight, rgb(0x0B1226));
    fillGradient(img, 0, 0, kMotionWidth, kMotionHeight, rgb(0x14213D), rgb(0x0B1226));
    fillPolygon(img, {{30, 144}, {226, 144}, {190, 96}, {66, 96}}, palette::kTableTop);
    drawLine(img, 128, 96, 128, 144, 1, palette::kTableLine);
    drawLine(img, 44, 126, 212, 126, 3, rgb(0xDDE6F0, 0.8f));

    // Frames outside the range hold the first or last picture instead of wrapping as the fire
    // does. t runs from 0 to 1 inclusive, which needs at least two frames.
    const float t = static_cast<float>(std::clamp(frame, 0, kMotionFrames - 1)) / static_cast<float>(kMotionFrames - 1);
    // The paddle swings low-back to high-front on a curve through the
    // contact point, which the ball reaches at t = 0.5.
    const Vec2 contact{170, 88};
    const Vec2 p0{235, 135}, p2{150, 14};
    // Solves the quadratic curve for its control point. At the midpoint the curve is 0.25 * p0 +
    // 0.5 * p1 + 0.25 * p2, so setting that to the contact gives p1 = (147.5, 101.5). Moving the
    // contact or the ends keeps the hit aligned.
    const Vec2 p1{(contact.x - 0.25f * (p0.x + p2.x)) * 2.0f, (contact.y - 0.25f * (p0.y + p2.y)) * 2.0f};
    // The paddle waits until t = 0.2 and stops at 0.8. At t = 0.5 swing is also 0.5, so paddle and
    // ball meet.
    const float swing = std::clamp((t - 0.2f) / 0.6f, 0.0f, 1.0f);
    const float a = 1.0f - swing;
    const Vec2 p{a * a * p0.x + 2 * a * swing * p1.x + swing * swing * p2.x, a * a * p0.y + 2 * a * swing * p1.y + swing * swing * p2.y};
    // Derivative of the curve with respect to swing. It stays non-zero at both ends, so the
    // paddle's angle is defined even while it rests.
    const Vec2 tangent{2 * a * (p1.x - p0.x) + 2 * swing * (p2.x - p1.x), 2 * a * (p1.y - p0.y) + 2 * swing * (p2.y - p1.y)};
    // Outside the swing the velocity is zeroed although the tangent is not, which turns the arrow
    // field into plain dots.
    const bool moving = t > 0.2f && t < 0.8f;
    const Vec2 vel = moving ? Vec2{tangent.x / 60.0f * 2.5f, tangent.y / 60.0f * 2.5f} : Vec2{};
    // Two stretches joined at the contact point, so the ball does not jump at s = 0.5. The k * (1
    // - k) term bends the path upward and vanishes at both ends; at its middle it lifts the ball
    // 7.5 pixels on the way in and 11.25 on the way out.
    const auto ballAt = [&](float s) {
        if (s < 0.5f) {
            const float k = s / 0.5f;
            return Vec2{50.0f + (contact.x - 50.0f) * k, 35.0f + (contact.y - 35.0f) * k - 30.0f * k * (1 - k)};
        }
        const float k = (s - 0.5f) / 0.5f;
        return Vec2{contact.x + (90.0f - contact.x) * k, contact.y + (62.0f - contact.y) * k - 45.0f * k * (1 - k)};
    };
    // Nearer is bigger: the ball grows towards the contact and shrinks away.
    const auto ballRadius = [](float s) { return 2.5f + 2.5f * (1.0f - std::abs(s - 0.5f) * 2.0f); };
    // Motion vectors: a field of small arrows that follows the paddle's velocity.
    for (float gy = 12; gy < kMotionHeight; gy += 16)
        for (float gx = 12; gx < kMotionWidth; gx += 16) {
            const float d = std::hypot(gx - p.x, gy - p.y);
            // Influence falls off with distance from the paddle: 1 at its centre and about 0.37 at
            // 40 pixels. It sets both the arrow's length and its opacity.
            const float w = std::exp(-d / 40.0f);
            const Vec2 tip{gx + vel.x * w * 1.5f, gy + vel.y * w * 1.5f};
            // Shifts of 1.5 pixels or less are too short to read as arrows and become dots.
            if (std::hypot(tip.x - gx, tip.y - gy) > 1.5f)
                drawArrow(img, {gx, gy}, tip, 1.2f, rgb(0x7FE0C8, 0.25f + 0.6f * w));
            else
                fillCircle(img, gx, gy, 0.8f, rgb(0x7FE0C8, 0.25f));
        }
    for (int i = 6; i >= 1; --i) {
        // Earlier positions, oldest first and faintest. The clamp holds them at the start point
        // during the first frames, where t - s would be negative.
        const float s = std::max(0.0f, t - 0.015f * static_cast<float>(i));
        const Vec2 b = ballAt(s);
        fillCircle(img, b.x, b.y, ballRadius(s) * 0.9f, rgb(0xFF8C1A, 0.08f * static_cast<float>(7 - i)));
    }
    // The quarter turn is needed because drawPaddleShape points the blade up at angle 0; with it,
    // the blade end leads along the path.
    const float angle = std::atan2(tangent.y, tangent.x) + kPi * 0.5f;
    drawPaddleShape(img, PaddleKind::Base, p.x, p.y, 260, angle, false);
    const Vec2 b = ballAt(t);
    fillCircle(img, b.x, b.y, ballRadius(t), palette::kBallWhite);
    // Progress bar along the bottom.
    fillRect(img, 0, kMotionHeight - 3, kMotionWidth * t, 3, rgb(0xFF8C1A));
    return img;
}

// Pads the number to five digits for frames 0 to 99: 7 gives 00007 and 12 gives 00012. The space
// before "Loop" is part of the path.
std::string fireFramePath(int frame) {
    return (frame < 10 ? "Sprites/Image_Fire_ Loop_0000" : "Sprites/Image_Fire_ Loop_000") + std::to_string(frame);
}

// Same padding as fireFramePath, so it too covers frames 0 to 99. The double underscore belongs to
// the path.
std::string motionFramePath(int frame) {
    return (frame < 10 ? "Sprites/MotionVector_01__0000" : "Sprites/MotionVector_01__000") + std::to_string(frame);
}

// Builds the list of paths and painters. The lambdas capture by value, so they stay usable after
// the loops and this function have ended. Calling one paints a new image; nothing is cached here.
std::vector<std::pair<std::string, std::function<Image()>>> spriteCatalogue() {
    std::vector<std::pair<std::string, std::function<Image()>>> c;
    const std::pair<const char*, ButtonColour> buttons[] = {
        {"Blue", ButtonColour::Blue},     {"Green", ButtonColour::Green}, {"Red", ButtonColour::Red},
        {"Orange", ButtonColour::Orange}, {"Purple", ButtonColour::Purple}, {"Grey", ButtonColour::Grey},
        {"Yellow", ButtonColour::Yellow}, {"Pink", ButtonColour::Pink}};
    for (const auto& button : buttons) {
        const ButtonColour colour = button.second;
        // The enumerator is captured rather than the array entry, since the array is local and
        // gone by the time the painter runs.
        c.emplace_back(std::string("Sprites/Button_") + button.first, [colour] { return makeButton(colour); });
    }
    const std::pair<const char*, Icon> icons[] = {
        {"Pause", Icon::Pause},   {"Play", Icon::Play},       {"Settings", Icon::Settings}, {"SoundOn", Icon::SoundOn},
        {"SoundOff", Icon::SoundOff}, {"Music", Icon::Music}, {"Back", Icon::Back},         {"Home", Icon::Home},
        {"Lock", Icon::Lock},     {"Unlock", Icon::Unlock},   {"Cash", Icon::Cash},         {"Cookie", Icon::Cookie},
        {"Star", Icon::Star},     {"Trophy", Icon::Trophy},   {"Check", Icon::Check},       {"Cross", Icon::Cross},
        {"Gift", Icon::Gift}};
    for (const auto& entry : icons) {
        const Icon icon = entry.second;
        c.emplace_back(std::string("Sprites/Icon_") + entry.first, [icon] { return makeIcon(icon); });
    }
    c.emplace_back("Sprites/ServeIndicator", [] { return makeServeIndicator(); });
    c.emplace_back("Sprites/GameBall_Filled", [] { return makeGameBallMarker(true); });
    c.emplace_back("Sprites/GameBall_Empty", [] { return makeGameBallMarker(false); });
    for (int i = 0; i < kLegendCount; ++i) {
        // Paths count from 1 while makeLegendPortrait counts from 0. One-digit numbers get a
        // leading zero, so index 8 is Legend_09 and index 9 is Legend_10.
        const std::string n = std::to_string(i + 1);
        c.emplace_back("Sprites/Legend_" + std::string(i + 1 < 10 ? "0" : "") + n, [i] { return makeLegendPortrait(i); });
    }
    for (int i = 1; i <= 9; ++i)
        c.emplace_back("Sprites/Lesson_" + std::to_string(i), [i] { return makeLessonPicture(i); });
    for (int i = 0; i < 4; ++i)
        c.emplace_back("Sprites/Loading_" + std::to_string(i + 1), [i] { return makeLoadingPicture(i); });
    for (PaddleKind kind : kAllPaddles)
        c.emplace_back("Sprites/Paddle_" + std::string(paddleStyle(kind).name), [kind] { return makePaddlePicture(kind); });
    c.emplace_back("Sprites/TableTop", [] { return makeTableTopTexture(); });
    c.emplace_back("Sprites/Crowd", [] { return makeCrowdTexture(); });
    c.emplace_back("Sprites/Net", [] { return makeNetTexture(); });
    for (int i = 0; i < kFireFrames; ++i) c.emplace_back(fireFramePath(i), [i] { return makeFireFrame(i); });
    for (int i = 0; i < kMotionFrames; ++i) c.emplace_back(motionFramePath(i), [i] { return makeMotionFrame(i); });

    // Generic pieces for panels, shadows and effects.
    c.emplace_back("Sprites/White", [] { return makeImage(8, 8, palette::kWhite); });
    // A white disc to tint: the statistics page's landing dots.
    c.emplace_back("Sprites/Dot", [] {
        Image img = makeImage(32, 32);
        fillCircle(img, 16, 16, 15, palette::kWhite);
        return img;
    });
    c.emplace_back("Sprites/Panel", [] {
        Image img = makeImage(128, 128);
        fillRoundedRect(img, 0, 0, 128, 128, 24, rgb(0x10141C, 0.85f));
        strokeRoundedRect(img, 2, 2, 124, 124, 22, 3, rgb(0xFFFFFF, 0.25f));
        return img;
    });
    c.emplace_back("Sprites/Shadow", [] {
        Image img = makeImage(128, 128);
        // Black throughout with just the alpha falling off, so the edge does not turn grey as it
        // fades.
        fillRadialGradient(img, 64, 64, 64, rgb(0x000000, 0.6f), rgb(0x000000, 0.0f));
        return img;
    });
    c.emplace_back("Sprites/Glow", [] {
        Image img = makeImage(128, 128);
        fillRadialGradient(img, 64, 64, 64, rgb(0xFFFFFF, 1.0f), rgb(0xFFFFFF, 0.0f));
        return img;
    });
    c.emplace_back("Sprites/TouchRipple", [] {
        Image img = makeImage(128, 128);
        strokeCircle(img, 64, 64, 52, 8, rgb(0xFFFFFF, 0.8f));
        strokeCircle(img, 64, 64, 36, 4, rgb(0xFFFFFF, 0.4f));
        return img;
    });
    c.emplace_back("Sprites/Target", [] {
        Image img = makeImage(128, 128);
        // Discs of radius 60, 45, 30 and 15 are stacked largest first, alternating red and white,
        // which leaves rings 15 pixels wide.
        for (int i = 0; i < 4; ++i) fillCircle(img, 64, 64, 60.0f - 15.0f * static_cast<float>(i), i % 2 ? palette::kWhite : rgb(0xE74C3C));
        return img;
    });
    c.emplace_back("Sprites/Logo", [] {
        Image img = makeImage(512, 160);
        fillRoundedRect(img, 8, 8, 496, 144, 40, rgb(0x14213D, 0.9f));
        strokeRoundedRect(img, 8, 8, 496, 144, 40, 5, palette::kGold);
        drawTextCentred(img, 256, 30, "TT", 9, palette::kBallOrange);
        drawTextCentred(img, 256, 100, "STADIUM", 4, palette::kWhite);
        return img;
    });
    c.emplace_back("Sprites/Banner_Sponsor", [] {
        Image img = makeImage(512, 128, rgb(0x1F3A70));
        fillGradient(img, 0, 0, 512, 128, rgb(0x2F5AA8), rgb(0x14213D));
        fillBannerStripes(img, 128, 0, 0.06f);
        drawTextCentred(img, 256, 36, "YOUR BRAND HERE", 5, palette::kWhite);
        return img;
    });
    // A wide plate behind one- and two-line prompts, drawn at its own aspect so its rounded
    // ends stay round when stretched over a prompt.
    c.emplace_back("Sprites/PromptPlate", [] {
        Image img = makeImage(680, 64);
        fillRoundedRect(img, 0, 0, 680, 64, 26, rgb(0x10141C, 0.86f));
        strokeRoundedRect(img, 2, 2, 676, 60, 24, 2, rgb(0xFFFFFF, 0.22f));
        return img;
    });
    // The match-start banner carries its words as a text drawn over it, so the picture has none.
    c.emplace_back("Sprites/Banner_Start", [] {
        Image img = makeImage(512, 128);
        fillRoundedRect(img, 2, 10, 508, 108, 30, rgb(0x14213D, 0.92f));
        // The gradient is a square-cornered rectangle, so it is inset 14 pixels at the sides and
        // 12 at top and bottom to stay within the rounded plate.
        fillGradient(img, 16, 22, 480, 84, rgb(0x2F5AA8, 0.9f), rgb(0x1B2F5E, 0.9f));
        // 118 and 10 are the plate's bottom and top edges, so the stripes span its full height;
        // the gold border then goes over their ends.
        fillBannerStripes(img, 118, 10, 0.05f);
        strokeRoundedRect(img, 2, 10, 508, 108, 30, 4, palette::kGold);
        return img;
    });
    return c;
}

}  // namespace assets
