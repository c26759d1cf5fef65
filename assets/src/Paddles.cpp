/*
 * Builds a table tennis paddle for each kind as one mesh. makePaddle looks up the colours,
 * extrudes the kind's 2D outline into a blade centred on the origin, and appends a handle that
 * runs down -y. Outlines are superellipses bent by small reshaping steps, or a cornered polygon
 * for one kind. Blade and handle simply overlap; no surfaces are cut or joined.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/Models.h"

namespace assets {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfWidth = 0.075f;
constexpr float kBladeThickness = 0.010f;  // wood plus both rubbers

float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Scales each point's distance from the centre by f(angle).
template <class F>
std::vector<Vec2> radialScale(std::vector<Vec2> pts, F f) {
    // pts is a private copy, so it can be changed in place. The angle jumps from pi to -pi on the
    // negative x axis, so f must give the same value at both ends to avoid a step there.
    for (Vec2& p : pts) {
        const float s = f(std::atan2(p.y, p.x));
        p.x *= s;
        p.y *= s;
    }
    return pts;
}

// Rescales x so the widest point is `halfWidth`: shaping a blade must not
// change its regulation-like width.
std::vector<Vec2> withHalfWidth(std::vector<Vec2> pts, float halfWidth) {
    float widest = 0.0f;
    for (const Vec2& p : pts) widest = std::max(widest, std::abs(p.x));
    // Guards the division when all points lie on the y axis.
    if (widest > 0.0f)
        for (Vec2& p : pts) p.x *= halfWidth / widest;
    return pts;
}

// Works in the blade's coordinates, with the handle's lower end at bottom and its upper end
// slightly inside the blade. There is no default case, so an unlisted kind gives an empty mesh.
Mesh handleFor(PaddleKind kind, const PaddleStyle& style) {
    Mesh m;
    const float top = -kBladeHalfHeight + 0.004f;  // tucked into the blade
    const float bottom = -kBladeHalfHeight - kHandleLength;
    const float len = top - bottom;
    // Adds a short band whose lower edge is at y. Its radius has to exceed the handle's at that
    // height, or the band would be hidden inside.
    const auto ring = [&](float y, float radius, float height, int segments, Colour c) {
        append(m, transformed(makeFrustum(radius, radius, height, segments, c), Affine::translation({0, y, 0})));
    };
    switch (kind) {
        case PaddleKind::Base:
            // Straight handle with a flared throat, the classic shape.
            append(m, makeBoxBetween({-0.014f, bottom, -0.012f}, {0.014f, top, 0.012f}, style.handle));
            // Slightly deeper than the handle box, 0.0125 against 0.012, so the front and back
            // faces of the two do not coincide.
            append(m, makeBoxBetween({-0.02f, top - 0.022f, -0.0125f}, {0.02f, top, 0.0125f}, style.handleAccent));
            break;
        case PaddleKind::Vozivude:
            // Flared end, walnut with two gold bands.
            append(m, transformed(makeFrustum(0.019f, 0.013f, len, 8, style.handle), Affine::translation({0, bottom, 0})));
            ring(bottom + 0.012f, 0.0195f, 0.006f, 8, style.handleAccent);
            ring(top - 0.03f, 0.0145f, 0.006f, 8, style.handleAccent);
            break;
        case PaddleKind::LotusPink:
            // Round white handle ending in a pink bud.
            append(m, transformed(makeFrustum(0.0135f, 0.0135f, len, 12, style.handle), Affine::translation({0, bottom, 0})));
            append(m, transformed(makeSphere(0.017f, 10, 6, style.handleAccent), Affine::translation({0, bottom, 0})));
            break;
        case PaddleKind::VAV:
            // Anatomic grip: a swelling in the middle and three grip rings.
            append(m, transformed(makeFrustum(0.014f, 0.017f, len * 0.5f, 10, style.handle), Affine::translation({0, bottom, 0})));
            // Both halves have radius 0.017 where they meet, so the swelling has no step.
            append(m, transformed(makeFrustum(0.017f, 0.013f, len * 0.5f, 10, style.handle),
                                  Affine::translation({0, bottom + len * 0.5f, 0})));
            for (int i = 0; i < 3; ++i) ring(bottom + 0.02f + 0.018f * static_cast<float>(i), 0.0175f, 0.005f, 10, style.handleAccent);
            break;
        case PaddleKind::ZIZ:
            // Hexagonal black handle with yellow chevron bands.
            append(m, transformed(makeFrustum(0.016f, 0.016f, len, 6, style.handle), Affine::translation({0, bottom, 0})));
            // The bands use the same 6 segments as the handle, so their flat sides line up with
            // it.
            for (int i = 0; i < 4; ++i) ring(bottom + 0.01f + 0.022f * static_cast<float>(i), 0.0168f, 0.007f, 6, style.handleAccent);
            break;
        case PaddleKind::VUV:
            // Gold handle capped by a cut gem.
            append(m, transformed(makeFrustum(0.015f, 0.014f, len, 16, style.handle), Affine::translation({0, bottom, 0})));
            // The scaling on the right is applied first, so the gem is stretched about its own
            // centre before it moves: 0.014 becomes 0.0182 along y.
            append(m, transformed(makeSphere(0.014f, 6, 4, style.handleAccent),
                                  Affine::translation({0, bottom - 0.004f, 0}) * Affine::scaling({1.0f, 1.3f, 1.0f})));
            ring(top - 0.012f, 0.018f, 0.008f, 16, style.edge);
            break;
    }
    return m;
}

}  // namespace

// The lists are positional, so changing the field order of PaddleStyle would swap colours between
// parts.
PaddleStyle paddleStyle(PaddleKind kind) {
    switch (kind) {
        case PaddleKind::Base:
            return {"Base", palette::kRubberRed, palette::kRubberBlack, rgb(0xC99A5B), rgb(0xD8B27A), rgb(0xB07E45)};
        case PaddleKind::Vozivude:
            return {"Vozivude", rgb(0x2D3FA8), rgb(0x141826), rgb(0xD4A017), rgb(0x5A3A22), palette::kGold};
        case PaddleKind::LotusPink:
            return {"LotusPink", palette::kPink, rgb(0xF9E1EC), rgb(0xFFFFFF), rgb(0xF5F0F2), rgb(0xE0487F)};
        case PaddleKind::VAV:
            return {"VAV", rgb(0x16A085), rgb(0x0B3D35), rgb(0x7FE0C8), rgb(0x1E4D45), rgb(0xE8F8F3)};
        case PaddleKind::ZIZ:
            return {"ZIZ", rgb(0xF5C400), rgb(0x101010), rgb(0x101010), rgb(0x151515), rgb(0xF5C400)};
        case PaddleKind::VUV:
            return {"VUV", rgb(0x6A1B9A), rgb(0x111111), palette::kGold, palette::kGold, rgb(0x4DE3FF)};
    }
    // Reached only by a value outside the listed kinds; the call returns from the Base case, so it
    // goes just one level deep.
    return paddleStyle(PaddleKind::Base);
}

std::vector<Vec2> paddleOutline(PaddleKind kind, int points) {
    const int n = std::max(points, 16);
    switch (kind) {
        case PaddleKind::Base:
            return superellipseOutline(kHalfWidth, kBladeHalfHeight, 2.2f, n);
        case PaddleKind::Vozivude:
            // Squarer "revolver" blade.
            return superellipseOutline(kHalfWidth * 0.985f, kBladeHalfHeight * 0.98f, 3.4f, n);
        case PaddleKind::LotusPink:
            // Pointed petal tips round the top edge, like a lotus flower.
            return radialScale(superellipseOutline(kHalfWidth, kBladeHalfHeight, 2.1f, n), [](float a) {
                const float upper = smoothstep(-0.3f, 0.4f, std::sin(a));
                // The absolute sine repeats seven times in a full turn, so both ends of the angle
                // range match. It is 0 at the top, leaving a tip there, and peaks about 26 degrees
                // to either side, where the radius drops to 0.89.
                const float valley = std::pow(std::abs(std::sin(3.5f * (a - kPi * 0.5f))), 1.3f);
                return 1.0f - 0.11f * upper * valley;
            });
        case PaddleKind::VAV: {
            // Wide shoulders narrowing to the throat, like a V.
            std::vector<Vec2> pts = superellipseOutline(kHalfWidth, kBladeHalfHeight, 2.3f, n);
            // The factor falls from 1 at the top to 0.6 at the bottom. That also narrows the
            // widest part, so the width is restored afterwards.
            for (Vec2& p : pts) p.x *= 0.8f + 0.2f * (p.y / kBladeHalfHeight);
            return withHalfWidth(pts, kHalfWidth);
        }
        case PaddleKind::ZIZ: {
            // Angular octagon with a notch either side.
            const float w = kHalfWidth, h = kBladeHalfHeight;
            // Listed counterclockwise, as the extrusion needs. The notches at 0.86 of the width
            // are still visible from the centre, so the face fan covers them properly.
            const std::vector<Vec2> corners = {
                {w, 0.035f},   {0.045f, h},  {-0.045f, h}, {-w, 0.035f}, {-w * 0.86f, 0.0f},
                {-w, -0.035f}, {-0.04f, -h}, {0.04f, -h},  {w, -0.035f}, {w * 0.86f, 0.0f}};
            return resampleOutline(corners, n);
        }
        case PaddleKind::VUV: {
            // Shield: square shoulders, coming to a rounded point at the throat.
            std::vector<Vec2> pts = superellipseOutline(kHalfWidth, kBladeHalfHeight, 3.0f, n);
            for (Vec2& p : pts)
                if (p.y < 0.0f) p.x *= 1.0f - 0.55f * std::pow(-p.y / kBladeHalfHeight, 1.6f);
            return withHalfWidth(pts, kHalfWidth);
        }
    }
    return superellipseOutline(kHalfWidth, kBladeHalfHeight, 2.0f, n);
}

Mesh makePaddle(PaddleKind kind) {
    const PaddleStyle style = paddleStyle(kind);
    Mesh mesh = makeExtrudedOutline(paddleOutline(kind), kBladeThickness, style.frontRubber, style.backRubber, style.edge);
    append(mesh, handleFor(kind, style));
    return mesh;
}

}  // namespace assets
