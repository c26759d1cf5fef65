/*
 * Builds the table, the net with its posts, and the ball as meshes computed from shared dimension
 * constants. Each function starts from its own mesh and returns it, so they can be called in any
 * order. Table and net use the same frame, with y = 0 at the feet, x across the width, z along the
 * length and the origin under the middle of the table, so they fit together without a transform.
 */
#include <algorithm>
#include <array>

#include "assets/Models.h"

namespace assets {

namespace {

constexpr Colour kTableSide = rgb(0x163F4A);
constexpr Colour kTableUnderside = rgb(0x26292E);
constexpr Colour kSteel = rgb(0x2B2D33);
constexpr Colour kNetMesh = rgb(0x1C2A4A, 0.8f);
constexpr Colour kNetPost = rgb(0x202228);

}  // namespace

Mesh makeTable() {
    Mesh mesh;
    const float hw = kTableWidth * 0.5f, hl = kTableLength * 0.5f;
    const float top = kTableTopY, bottom = kTableTopY - kTableThickness;

    // The lines are cells of the surface itself, so nothing z-fights.
    const std::array<float, 6> xs = {-hw, -hw + kTableLineWidth, -kTableCentreLineWidth * 0.5f,
                                     kTableCentreLineWidth * 0.5f, hw - kTableLineWidth, hw};
    const std::array<float, 4> zs = {-hl, -hl + kTableLineWidth, hl - kTableLineWidth, hl};
    // u runs from 0 at -x to 1 at +x, while v runs from 0 at the +z end to 1 at the -z end,
    // continuously across all the cells.
    const auto uv = [&](float x, float z) { return Vec2{(x + hw) / kTableWidth, (hl - z) / kTableLength}; };
    for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            // The edge lists alternate line and field, so an even index means a line: columns 0, 2
            // and 4, rows 0 and 2. Of the 15 cells only (1, 1) and (3, 1) are playing surface;
            // another edge in either list would shift this parity.
            const bool line = i % 2 == 0 || j % 2 == 0;
            const float x0 = xs[i], x1 = xs[i + 1], z0 = zs[j], z1 = zs[j + 1];
            addQuad(mesh, {x0, top, z0}, {x0, top, z1}, {x1, top, z1}, {x1, top, z0},
                    line ? palette::kTableLine : palette::kTableTop, uv(x0, z0), uv(x0, z1), uv(x1, z1),
                    uv(x1, z0));
        }
    }
    // Edges and underside of the top slab.
    addQuad(mesh, {hw, bottom, -hl}, {hw, top, -hl}, {hw, top, hl}, {hw, bottom, hl}, kTableSide);
    addQuad(mesh, {-hw, bottom, hl}, {-hw, top, hl}, {-hw, top, -hl}, {-hw, bottom, -hl}, kTableSide);
    addQuad(mesh, {hw, bottom, hl}, {hw, top, hl}, {-hw, top, hl}, {-hw, bottom, hl}, kTableSide);
    addQuad(mesh, {-hw, bottom, -hl}, {-hw, top, -hl}, {hw, top, -hl}, {hw, bottom, -hl}, kTableSide);
    addQuad(mesh, {-hw, bottom, hl}, {-hw, bottom, -hl}, {hw, bottom, -hl}, {hw, bottom, hl}, kTableUnderside);

    // Apron frame under the top, then legs, braces and feet.
    const float apronTop = bottom, apronBottom = bottom - 0.06f;
    const float fx = hw - 0.1f, fz = hl - 0.12f;
    for (float s : {-1.0f, 1.0f}) {
        append(mesh, makeBoxBetween({-fx, apronBottom, s * fz - 0.02f}, {fx, apronTop, s * fz + 0.02f}, kSteel));
        append(mesh, makeBoxBetween({s * fx - 0.02f, apronBottom, -fz}, {s * fx + 0.02f, apronTop, fz}, kSteel));
    }
    append(mesh, makeBoxBetween({-fx, apronBottom, -0.03f}, {fx, apronTop, 0.03f}, kSteel));
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            const float x = sx * (fx - 0.05f), z = sz * (fz - 0.06f);
            append(mesh, makeBoxBetween({x - 0.025f, 0.05f, z - 0.025f}, {x + 0.025f, apronBottom, z + 0.025f}, kSteel));
            append(mesh, makeBoxBetween({x - 0.04f, 0.0f, z - 0.04f}, {x + 0.04f, 0.05f, z + 0.04f}, palette::kRubberBlack));
        }
        // `sx` serves here as the sign along z: one brace for each end of the table, from leg
        // centre to leg centre.
        const float z = sx * (fz - 0.06f);
        append(mesh, makeBoxBetween({-fx + 0.05f, 0.28f, z - 0.015f}, {fx - 0.05f, 0.32f, z + 0.015f}, kSteel));
    }
    return mesh;
}

Mesh makeNet() {
    Mesh mesh;
    const float base = kTableTopY, top = kTableTopY + kNetHeight;
    constexpr float kBand = 0.015f, kHalfThick = 0.0015f;
    // The mesh stops where the band begins, so the two boxes meet without overlapping.
    append(mesh, makeBoxBetween({-kNetHalfWidth, base, -kHalfThick}, {kNetHalfWidth, top - kBand, kHalfThick}, kNetMesh));
    append(mesh, makeBoxBetween({-kNetHalfWidth, top - kBand, -kHalfThick * 2}, {kNetHalfWidth, top, kHalfThick * 2},
                                palette::kTableLine));
    for (float s : {-1.0f, 1.0f}) {
        // Half the post's 16 mm width, so its inner face meets the end of the net.
        const float x = s * (kNetHalfWidth + 0.008f);
        append(mesh, makeBoxBetween({x - 0.008f, base - 0.03f, -0.012f}, {x + 0.008f, top + 0.006f, 0.012f}, kNetPost));
        // Clamp arm under the table edge and its screw block.
        const float inner = s * (kTableWidth * 0.5f - 0.04f);
        // `inner` and `x` swap order when `s` changes sign; min and max keep the lower corner
        // first.
        append(mesh, makeBoxBetween({std::min(inner, x), base - kTableThickness - 0.02f, -0.015f},
                                    {std::max(inner, x), base - kTableThickness, 0.015f}, kNetPost));
        append(mesh, makeBoxBetween({inner - 0.01f, base - kTableThickness - 0.05f, -0.01f},
                                    {inner + 0.01f, base - kTableThickness - 0.02f, 0.01f}, kNetPost));
    }
    return mesh;
}

// Any value other than Orange gives the white ball.
Mesh makeBall(BallColour colour) {
    return makeSphere(kBallRadius, 16, 12, colour == BallColour::Orange ? palette::kBallOrange : palette::kBallWhite);
}

}  // namespace assets
