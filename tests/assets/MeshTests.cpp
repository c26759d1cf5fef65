/*
 * Builds primitives with small parameters that can be checked by hand and tests them by geometry
 * instead of stored vertex lists. The shared structural check is joined by what it cannot know:
 * that normals point outward or to a given side, that sizes match, and that transforms and
 * appending keep a mesh valid. In the table-driven tests SCOPED_TRACE names the failing row, so a
 * new shape needs only a new row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "MeshChecks.h"
#include "assets/Mesh.h"

namespace assets {
namespace {

using testing::isWellFormed;

struct ClosedPrimitive {
    const char* name;
    std::function<Mesh()> make;
    // Must lie inside the shape, or the outward test fails. The frustum's is at y = 0.5 because it
    // stands on y = 0, while the cylinder of the same height is centred on the origin.
    Vec3 centre;
};

const ClosedPrimitive kClosed[] = {
    {"box", [] { return makeBox({1.0f, 2.0f, 3.0f}, palette::kWhite); }, {0, 0, 0}},
    {"box between", [] { return makeBoxBetween({1, 1, 1}, {2, 3, 4}, palette::kWhite); }, {1.5f, 2, 2.5f}},
    {"sphere", [] { return makeSphere(0.5f, 12, 8, palette::kWhite); }, {0, 0, 0}},
    {"cylinder", [] { return makeCylinder(0.3f, 1.0f, 9, palette::kWhite); }, {0, 0, 0}},
    {"frustum", [] { return makeFrustum(0.4f, 0.1f, 1.0f, 6, palette::kWhite); }, {0, 0.5f, 0}},
    {"frustum between", [] { return makeFrustumBetween({0, 0, 0}, {1, 1, 1}, 0.2f, 0.1f, 7, palette::kWhite); }, {0.5f, 0.5f, 0.5f}},
    {"extruded ellipse", [] { return makeExtrudedOutline(ellipseOutline(0.3f, 0.2f, 24), 0.05f, palette::kWhite, palette::kBlack, palette::kWhite); }, {0, 0, 0}},
};

TEST(MeshPrimitives, ClosedShapesAreWellFormedWithOutwardNormals) {
    for (const ClosedPrimitive& p : kClosed) {
        SCOPED_TRACE(p.name);
        const Mesh mesh = p.make();
        EXPECT_TRUE(isWellFormed(mesh));
        // Convex and closed: every face points away from the centre.
        for (const Vertex& v : mesh.vertices)
            EXPECT_GT(dot({v.nx, v.ny, v.nz}, Vec3{v.px, v.py, v.pz} - p.centre), 0.0f);
    }
}

TEST(MeshPrimitives, OpenShapesFaceTheirDocumentedSide) {
    const struct {
        const char* name;
        Mesh mesh;
        Vec3 facing;
    } cases[] = {
        {"plane", makePlane(2, 3, palette::kWhite, 3, 4), {0, 1, 0}},
        {"disc", makeDisc(0.5f, 16, palette::kWhite), {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(isWellFormed(c.mesh));
        for (const Vertex& v : c.mesh.vertices) EXPECT_FLOAT_EQ(dot({v.nx, v.ny, v.nz}, c.facing), 1.0f);
    }
}

TEST(MeshPrimitives, SizesMatchTheirParameters) {
    const struct {
        const char* name;
        Mesh mesh;
        Vec3 size;
    } cases[] = {
        {"box", makeBox({1, 2, 3}, palette::kWhite), {1, 2, 3}},
        {"sphere", makeSphere(0.5f, 16, 8, palette::kWhite), {1, 1, 1}},
        {"cylinder", makeCylinder(0.25f, 2, 16, palette::kWhite), {0.5f, 2, 0.5f}},
        {"plane", makePlane(4, 6, palette::kWhite), {4, 0, 6}},
    };
    // The round shapes use 16 segments because a multiple of four can put vertices at both ends of
    // x and z; with 9 the measured width would fall short of the diameter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 s = computeBounds(c.mesh).size();
        EXPECT_NEAR(s.x, c.size.x, 1e-4f);
        EXPECT_NEAR(s.y, c.size.y, 1e-4f);
        EXPECT_NEAR(s.z, c.size.z, 1e-4f);
    }
}

TEST(MeshTransforms, KeepWindingAndNormalsForAnyInvertibleTransform) {
    const Mesh box = makeBox({1, 1, 1}, palette::kWhite);
    const struct {
        const char* name;
        Affine t;
    } cases[] = {
        {"rotate", Affine::rotationY(0.7f) * Affine::rotationX(-0.3f)},
        {"stretch", Affine::scaling({3, 0.5f, 1})},
        {"mirror", Affine::scaling({-1, 1, 1})},
        {"mirror and move", Affine::translation({5, 0, 0}) * Affine::scaling({1, -2, 1})},
    };
    // The mirrors have negative determinants, -1 and -2, so the triangle order has to be reversed
    // to agree with the normals. After the stretch, normals must still come out at unit length.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh m = transformed(box, c.t);
        EXPECT_TRUE(isWellFormed(m));
        // Taken from the result, since the last case moves the box to x = 5.
        const Vec3 centre = computeBounds(m).centre();
        for (const Vertex& v : m.vertices) EXPECT_GT(dot({v.nx, v.ny, v.nz}, Vec3{v.px, v.py, v.pz} - centre), 0.0f);
    }
}

TEST(MeshTransforms, ComposeRightToLeft) {
    const Affine moveThenTurn = Affine::rotationY(std::numbers::pi_v<float> / 2) * Affine::translation({0, 0, 1});
    const Vec3 p = moveThenTurn.applyPoint({0, 0, 0});
    // Moved to +z first, then +z turned towards +x.
    EXPECT_NEAR(p.x, 1.0f, 1e-6f);
    EXPECT_NEAR(p.z, 0.0f, 1e-6f);
    // A direction ignores the translation, so the 9s must not show.
    const Vec3 v = Affine::translation({9, 9, 9}).applyVector({1, 2, 3});
    EXPECT_FLOAT_EQ(v.x, 1.0f);
    EXPECT_FLOAT_EQ(v.z, 3.0f);
}

TEST(MeshAppend, OffsetsIndicesOfTheAppendedMesh) {
    Mesh a = makeBox({1, 1, 1}, palette::kWhite);
    const Mesh b = makeSphere(1, 6, 4, palette::kBlack);
    const std::size_t before = a.vertices.size();
    append(a, b);
    EXPECT_EQ(a.vertices.size(), before + b.vertices.size());
    EXPECT_EQ(a.triangleCount(), 12 + b.triangleCount());
    EXPECT_TRUE(isWellFormed(a));
    // The box's 12 triangles take indices 0 to 35, so 36 is the sphere's first, shifted by the
    // box's vertex count.
    EXPECT_EQ(a.indices[36], b.indices[0] + before);
}

TEST(MeshOutlines, ResampleKeepsEveryCorner) {
    const std::vector<Vec2> square = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    const std::vector<Vec2> pts = resampleOutline(square, 40);
    // Up to four points fewer than asked for are accepted, while a lost corner is not.
    EXPECT_GE(pts.size(), 36u);
    for (Vec2 c : square) {
        bool found = false;
        for (Vec2 p : pts) found |= std::abs(p.x - c.x) < 1e-6f && std::abs(p.y - c.y) < 1e-6f;
        EXPECT_TRUE(found) << c.x << "," << c.y;
    }
    // On this square the larger coordinate is 1 in size; a point that cut a corner at (0.9, 0.9)
    // would give 0.9.
    for (Vec2 p : pts) EXPECT_NEAR(std::max(std::abs(p.x), std::abs(p.y)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace assets
