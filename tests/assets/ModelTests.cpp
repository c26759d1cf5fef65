/*
 * Builds the game's models and checks them by measurement: bounds, vertex positions, normals and
 * colours, and pixels of the crowd's atlas. The first test puts a table of models through the
 * shared structural check; the others test rules of a single model, such as where its origin is,
 * which way it faces and where separate pieces join. Expected values are either written out in
 * metres or taken from the models' constants. Each test builds the meshes it needs, so none
 * depends on another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <set>

#include "MeshChecks.h"
#include "assets/Models.h"

namespace assets {
namespace {

using testing::isWellFormed;
using testing::surfaceColourAt;

// The margin is under one eight-bit step (1/255, about 0.0039), so neighbouring colours still
// differ. Alpha is left out, which is why some callers just pass 1 for it.
bool sameColour(Colour a, Colour b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

TEST(Models, AllAreWellFormed) {
    const std::pair<const char*, std::function<Mesh()>> models[] = {
        {"table", makeTable},
        {"net", makeNet},
        {"ball white", [] { return makeBall(BallColour::White); }},
        {"ball orange", [] { return makeBall(BallColour::Orange); }},
        {"opponent", [] { return makeOpponent(defaultOpponentLook()); }},
        {"opponent body", [] { return makeOpponentBody(defaultOpponentLook()); }},
        {"opponent upper arm", [] { return makeOpponentUpperArm(defaultOpponentLook()); }},
        {"opponent forearm", [] { return makeOpponentForearm(defaultOpponentLook()); }},
        {"stadium", makeStadiumShell},
        {"crowd", [] { return makeCrowd(); }},
        {"paddle Base", [] { return makePaddle(PaddleKind::Base); }},
        {"paddle Vozivude", [] { return makePaddle(PaddleKind::Vozivude); }},
        {"paddle LotusPink", [] { return makePaddle(PaddleKind::LotusPink); }},
        {"paddle VAV", [] { return makePaddle(PaddleKind::VAV); }},
        {"paddle ZIZ", [] { return makePaddle(PaddleKind::ZIZ); }},
        {"paddle VUV", [] { return makePaddle(PaddleKind::VUV); }},
        {"right-hand fingers", [] { return makePaddleFingers(rgb(0xF0C8A0), false); }},
        {"left-hand fingers", [] { return makePaddleFingers(rgb(0xF0C8A0), true); }},
    };
    for (const auto& [name, make] : models) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(isWellFormed(make()));
    }
}

TEST(Table, BoundsMatchTheCourt) {
    const Bounds b = computeBounds(makeTable());
    EXPECT_NEAR(b.min.x, -0.7625f, 1e-5f);
    EXPECT_NEAR(b.max.x, 0.7625f, 1e-5f);
    EXPECT_NEAR(b.min.z, -1.37f, 1e-5f);
    EXPECT_NEAR(b.max.z, 1.37f, 1e-5f);
    EXPECT_NEAR(b.max.y, 0.88f, 1e-6f);
    EXPECT_NEAR(b.min.y, 0.0f, 1e-6f);  // legs stand on the floor
}

TEST(Table, TopCarriesEdgeAndCentreLines) {
    const Mesh table = makeTable();
    const struct {
        const char* where;
        float x, z;
        bool white;
    } points[] = {
        {"near left half", -0.4f, -0.7f, false},  {"far right half", 0.4f, 0.9f, false},
        {"left edge line", -0.755f, 0.3f, true},  {"right edge line", 0.755f, -0.3f, true},
        {"near end line", 0.2f, -1.36f, true},    {"far end line", -0.2f, 1.362f, true},
        {"centre line", 0.0f, 0.5f, true},        {"beside centre line", 0.01f, 0.5f, false},
    };
    // The edge and end line points sit 7.5 to 10 mm inside the borders at 0.7625 and 1.37. The
    // last point, 1 cm off the centre, shows that the middle line is narrower than 2 cm.
    for (const auto& p : points) {
        SCOPED_TRACE(p.where);
        const std::optional<Colour> c = surfaceColourAt(table, p.x, p.z, kTableTopY);
        ASSERT_TRUE(c.has_value());
        EXPECT_TRUE(sameColour(*c, p.white ? palette::kTableLine : palette::kTableTop));
    }
}

TEST(Table, TopUvsFollowTheDocumentedMapping) {
    const Mesh table = makeTable();
    int checked = 0;
    for (const Vertex& v : table.vertices) {
        // Leaves only upward-facing vertices at playing height; the sides and the legs are
        // skipped.
        if (v.ny < 0.99f || std::abs(v.py - kTableTopY) > 1e-6f) continue;
        // u goes from 0 at x = -0.7625 to 1 at 0.7625, while v runs against z: z = 1.37 gives 0
        // and z = -1.37 gives 1.
        EXPECT_NEAR(v.u, (v.px + 0.7625f) / 1.525f, 1e-5f);
        EXPECT_NEAR(v.v, (1.37f - v.pz) / 2.74f, 1e-5f);
        ++checked;
    }
    // Without this the test would pass when no vertex got through the filter.
    EXPECT_GT(checked, 0);
}

TEST(Net, StandsOnTheCentreLineAtRegulationHeight) {
    const Bounds b = computeBounds(makeNet());
    EXPECT_NEAR(b.max.y, kTableTopY + 0.1525f, 0.01f);
    EXPECT_GT(b.max.x, 0.7625f);  // posts outside the table
    EXPECT_LT(b.min.x, -0.7625f);
    EXPECT_LT(b.max.z - b.min.z, 0.05f);
    EXPECT_NEAR(b.centre().z, 0.0f, 1e-4f);
}

TEST(Ball, HasRegulationRadiusAndItsColour) {
    for (auto [colour, expected] : {std::pair{BallColour::White, palette::kBallWhite}, std::pair{BallColour::Orange, palette::kBallOrange}}) {
        const Mesh ball = makeBall(colour);
        for (const Vertex& v : ball.vertices) {
            EXPECT_NEAR(std::sqrt(v.px * v.px + v.py * v.py + v.pz * v.pz), kBallRadius, 1e-6f);
            EXPECT_TRUE(sameColour({v.r, v.g, v.b, v.a}, expected));
        }
    }
}

TEST(Paddles, BladeIsCentredOnTheOriginWithHandleBelow) {
    for (PaddleKind kind : kAllPaddles) {
        SCOPED_TRACE(std::string(paddleStyle(kind).name));
        const Bounds b = computeBounds(makePaddle(kind));
        EXPECT_NEAR(b.max.x - b.min.x, 0.15f, 0.012f);
        EXPECT_NEAR(b.max.y, 0.08f, 0.006f);
        EXPECT_NEAR(b.min.y, -0.08f - kHandleLength, 0.025f);
        EXPECT_LT(b.max.z - b.min.z, 0.045f);
        // Forehand rubber on +z, backhand on -z.
        const PaddleStyle style = paddleStyle(kind);
        const Mesh m = makePaddle(kind);
        int front = 0, back = 0;
        for (const Vertex& v : m.vertices) {
            // A match adds 1 and a mismatch takes 1000, so one wrong vertex among 200 gives 199 -
            // 1000 = -801 and fails the check below. The normal keeps to the flat faces, and the
            // height limit leaves out the handle.
            if (v.nz > 0.99f && v.py > -0.07f) front += sameColour({v.r, v.g, v.b, v.a}, style.frontRubber) ? 1 : -1000;
            if (v.nz < -0.99f && v.py > -0.07f) back += sameColour({v.r, v.g, v.b, v.a}, style.backRubber) ? 1 : -1000;
        }
        EXPECT_GT(front, 0);
        EXPECT_GT(back, 0);
    }
}

TEST(Paddles, AllSixDifferInShapeAndColour) {
    struct Signature {
        float area, perimeter;
        Colour front, handle;
    };
    std::vector<std::pair<std::string, Signature>> sigs;
    for (PaddleKind kind : kAllPaddles) {
        const std::vector<Vec2> o = paddleOutline(kind, 128);
        float area = 0, perimeter = 0;
        for (std::size_t i = 0; i < o.size(); ++i) {
            // The modulo joins the last point to the first, which closes the outline.
            const Vec2 a = o[i], b = o[(i + 1) % o.size()];
            // Shoelace sum: twice the signed area, positive when the points run counter-clockwise.
            // It is halved when stored.
            area += a.x * b.y - b.x * a.y;
            perimeter += std::hypot(b.x - a.x, b.y - a.y);
        }
        EXPECT_GT(area, 0.0f) << "outline must run counter-clockwise";
        const PaddleStyle s = paddleStyle(kind);
        sigs.push_back({std::string(s.name), {area * 0.5f, perimeter, s.frontRubber, s.handle}});
    }
    std::set<std::string> names;
    for (std::size_t i = 0; i < sigs.size(); ++i) {
        names.insert(sigs[i].first);
        for (std::size_t j = i + 1; j < sigs.size(); ++j) {
            SCOPED_TRACE(sigs[i].first + " vs " + sigs[j].first);
            const Signature& a = sigs[i].second;
            const Signature& b = sigs[j].second;
            // In metres, so a difference of 0.2 square centimetres in area or 1 mm in perimeter is
            // enough.
            const bool shapeDiffers = std::abs(a.area - b.area) > 2e-5f || std::abs(a.perimeter - b.perimeter) > 1e-3f;
            EXPECT_TRUE(shapeDiffers);
            // Two paddles may share the rubber or the handle colour, but not both.
            EXPECT_FALSE(sameColour(a.front, b.front) && sameColour(a.handle, b.handle));
        }
    }
    EXPECT_EQ(names.size(), 6u);
    // The models differ too, not only their descriptions.
    std::set<std::size_t> triangleCounts;
    for (PaddleKind kind : kAllPaddles) triangleCounts.insert(makePaddle(kind).triangleCount());
    // One coincidence is allowed, since different shapes can come out with equally many triangles.
    EXPECT_GE(triangleCounts.size(), 5u);
}

TEST(Opponent, IsHumanSizedAndHoldsItsPaddle) {
    // Index -1 stands for the default look, so it passes the same checks as the legends.
    for (int i = -1; i < kLegendCount; ++i) {
        const FigureLook look = i < 0 ? defaultOpponentLook() : legendLook(i);
        const Bounds b = computeBounds(makeOpponent(look));
        EXPECT_NEAR(b.max.y, kOpponentHeight, 0.05f) << i;
        EXPECT_NEAR(b.min.y, 0.0f, 1e-4f) << i;
        EXPECT_LT(b.max.x - b.min.x, 0.8f) << i;
    }
    const Affine hold = opponentPaddleTransform();
    const Vec3 grip = hold.applyPoint(kPaddleGripPoint);
    EXPECT_NEAR(grip.x, kOpponentRightHand.x, 1e-5f);
    EXPECT_NEAR(grip.y, kOpponentRightHand.y, 1e-5f);
    EXPECT_NEAR(grip.z, kOpponentRightHand.z, 1e-5f);
    // For a vector of unit length, 0.8 allows a tilt of about 37 degrees.
    EXPECT_LT(hold.applyVector({0, 0, 1}).z, -0.8f);  // forehand face towards the player
    EXPECT_GT(hold.applyVector({0, 1, 0}).y, 0.8f);   // blade up
    EXPECT_LT(kOpponentRightHand.x, 0.0f);            // facing -z, the right hand is on -x
}

TEST(Opponent, PlayingPiecesJoinAtTheShoulderAndTheHand) {
    const FigureLook look = defaultOpponentLook();
    // The body leaves the right arm to the two segments: nothing of it below and in front of the
    // right shoulder, where the arm swings.
    for (const Vertex& v : makeOpponentBody(look).vertices)
        EXPECT_FALSE(v.px < kOpponentRightShoulder.x - 0.02f && v.py < kOpponentRightShoulder.y - 0.1f && v.py > 0.95f && v.pz < -0.1f)
            << v.px << ", " << v.py << ", " << v.pz;
    // Each segment runs from its joint along +z for its length, in the look's colours.
    const Bounds upper = computeBounds(makeOpponentUpperArm(look));
    // The mesh reaches about 0.045 past the segment's length, so that is taken off first.
    EXPECT_NEAR(upper.max.z - 0.045f, kOpponentUpperArm, 0.01f);
    EXPECT_NEAR(upper.min.z, 0.0f, 1e-4f);  // the shoulder ball belongs to the body
    const Mesh forearm = makeOpponentForearm(look);
    const Bounds fore = computeBounds(forearm);
    EXPECT_NEAR(fore.max.z - 0.042f, kOpponentForearm - 0.01f, 0.01f);
    for (const Vertex& v : forearm.vertices) EXPECT_TRUE(sameColour({v.r, v.g, v.b, 1}, look.skin));
}

TEST(Paddles, FingersLieOnTheFacesAndTheLeftHandIsTheRightOnesMirrorImage) {
    const Colour skin = rgb(0xF0C8A0);
    const Mesh right = makePaddleFingers(skin, false), left = makePaddleFingers(skin, true);
    ASSERT_EQ(left.vertices.size(), right.vertices.size());
    const float face = 0.005f;  // half the blade's thickness
    // Slot 0 is for the right hand and slot 1 for the left: sums of x and vertex counts on the
    // backhand side, from which the means are taken below.
    double backX[2] = {0, 0};
    int back[2] = {0, 0};
    // Pairs vertices by index, so both hands must be built in the same order. Their winding has to
    // differ, as a mirror image flips it, and the structural check on both hands in the first test
    // covers that.
    for (size_t i = 0; i < right.vertices.size(); ++i) {
        const Vertex &r = right.vertices[i], &l = left.vertices[i];
        EXPECT_FLOAT_EQ(l.px, -r.px);
        EXPECT_FLOAT_EQ(l.py, r.py);
        EXPECT_FLOAT_EQ(l.pz, r.pz);
        // On the rubber, never through it; round the handle's foot of the blade.
        EXPECT_GE(std::fabs(r.pz), face - 1e-4f) << r.px << ", " << r.py << ", " << r.pz;
        EXPECT_LT(r.py, 0.0f);
        EXPECT_GT(r.py, -kBladeHalfHeight - kHandleLength);
        EXPECT_TRUE(sameColour({r.r, r.g, r.b, 1}, skin));
        if (r.pz < 0) {
            backX[0] += r.px, ++back[0];
            backX[1] += l.px, ++back[1];
        }
    }
    // The index finger across the backhand face: to +x for a right hand, to -x for a left one.
    ASSERT_GT(back[0], 0);
    // The mean must pass 1.5 cm, so a vertex or two on that side is not enough.
    EXPECT_GT(backX[0] / back[0], 0.015);
    EXPECT_LT(backX[1] / back[1], -0.015);
}

TEST(Opponent, LegendLooksAreDistinct) {
    for (int i = 0; i < kLegendCount; ++i)
        for (int j = i + 1; j < kLegendCount; ++j) {
            const FigureLook a = legendLook(i), b = legendLook(j);
            // Two legends may agree in two of the three traits but not in all.
            EXPECT_FALSE(sameColour(a.shirt, b.shirt) && sameColour(a.hair, b.hair) && a.hairStyle == b.hairStyle) << i << " " << j;
        }
    // The index wraps: one past the last legend gives the first one's shirt again.
    EXPECT_TRUE(sameColour(legendLook(kLegendCount).shirt, legendLook(0).shirt));
}

TEST(Stadium, FitsTheFloorPlanAndTheTriangleBudget) {
    Mesh stadium = makeStadiumShell();
    append(stadium, makeCrowd());
    // The crowd has been appended by now, so the budget covers the hall and its spectators
    // together.
    EXPECT_LT(stadium.triangleCount(), 60000u);
    const Bounds b = computeBounds(stadium);
    EXPECT_NEAR(b.min.y, 0.0f, 1e-5f);
    EXPECT_GE(b.max.x - b.min.x, 30.0f);
    EXPECT_LE(b.max.x - b.min.x, 31.0f);
    EXPECT_GE(b.max.z - b.min.z, 40.0f);
    EXPECT_LE(b.max.z - b.min.z, 41.0f);
    // Nothing of the stadium intrudes on the playing area above the floor.
    for (const Vertex& v : makeStadiumShell().vertices)
        if (std::abs(v.px) < 3.4f && std::abs(v.pz) < 6.9f) {
            EXPECT_EQ(v.py, 0.0f);
        }
    // The floor under the table is there.
    EXPECT_TRUE(surfaceColourAt(stadium, 0.0f, 0.0f, 0.0f).has_value());
}

TEST(Stadium, CrowdIsSeededAndEachCardShowsItsFigure) {
    const Mesh a = makeCrowd(), b = makeCrowd();
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    // Compares bytes, so the same seed must give bit-identical vertices. ASSERT ends the test at
    // the first difference instead of reporting each vertex.
    for (std::size_t i = 0; i < a.vertices.size(); ++i) ASSERT_EQ(std::memcmp(&a.vertices[i], &b.vertices[i], sizeof(Vertex)), 0);
    const Mesh other = makeCrowd(kCrowdSeed + 1);
    bool differs = other.vertices.size() != a.vertices.size();
    // Unequal counts already prove the difference, and !differs then keeps the loop from reading
    // past the shorter mesh.
    for (std::size_t i = 0; !differs && i < a.vertices.size(); ++i) differs = std::memcmp(&a.vertices[i], &other.vertices[i], sizeof(Vertex)) != 0;
    EXPECT_TRUE(differs);
    // A full house, not a handful: a card a figure, 1248 seats, about a sixth of them empty.
    const std::size_t cards = a.vertices.size() / 4;
    EXPECT_GT(cards, 950u);
    EXPECT_LT(cards, 1150u);
    // Every card faces the court, where the cameras are: one wound the wrong way is culled.
    for (std::size_t t = 0; t < a.indices.size(); t += 3) {
        const Vertex& v0 = a.vertices[a.indices[t]];
        const Vertex& v1 = a.vertices[a.indices[t + 1]];
        const Vertex& v2 = a.vertices[a.indices[t + 2]];
        const Vec3 n = cross(Vec3{v1.px - v0.px, v1.py - v0.py, v1.pz - v0.pz}, Vec3{v2.px - v0.px, v2.py - v0.py, v2.pz - v0.pz});
        // The horizontal part of the normal must point towards the origin, the middle of the
        // court: at x = 10 a normal of (-1, 0, 0) gives 10, and one turned outward gives -10.
        ASSERT_GT(-(n.x * v0.px + n.z * v0.pz), 0.0f) << "triangle " << t / 3;
    }
    const Image atlas = makeCrowdAtlas();
    EXPECT_EQ(atlas.rgba, makeCrowdAtlas().rgba);
    ASSERT_EQ(atlas.width, kCrowdAtlasColumns * kCrowdCellWidth);
    const auto alphaAt = [&](float u, float v) {
        // Clamping matters at a u or v of 1, where the product is the full width or height, one
        // past the last pixel.
        return getPixel(atlas, std::clamp(static_cast<int>(u * static_cast<float>(atlas.width)), 0, atlas.width - 1),
                        std::clamp(static_cast<int>(v * static_cast<float>(atlas.height)), 0, atlas.height - 1)).a;
    };
    // Each card's own cell: the torso opaque at the middle of its foot, and most cut out beside
    // the head (a fan's raised arms reach the corners).
    std::set<std::pair<int, int>> cells;
    std::size_t cutCorners = 0;
    std::set<std::uint32_t> colours;
    for (std::size_t c = 0; c < cards; ++c) {
        const Vertex* q = &a.vertices[c * 4];
        // Vertices 0 and 2 are opposite corners; min and max give the cell's bounds whichever way
        // u runs on the card.
        const float u0 = std::min(q[0].u, q[2].u), u1 = std::max(q[0].u, q[2].u);
        const float vTop = std::min(q[0].v, q[2].v), vFoot = std::max(q[0].v, q[2].v);
        // insert reports false for a key already present, so two cards sharing a cell fail. Adding
        // 0.5 rounds: in column 3 the product may come out as 2.9999 and still gives 3.
        EXPECT_TRUE(cells.insert({static_cast<int>(u0 * kCrowdAtlasColumns + 0.5f), static_cast<int>(vTop * 1000 + 0.5f)}).second);
        // The card's foot is on its lower edge.
        EXPECT_LT(std::min(q[0].py, q[1].py), std::max(q[2].py, q[3].py));
        // One atlas pixel in texture units, so vFoot - dv is one row above the foot, and half a
        // step from a corner hits the middle of its pixel.
        const float du = (u1 - u0) / static_cast<float>(kCrowdCellWidth), dv = (vFoot - vTop) / static_cast<float>(kCrowdCellHeight);
        EXPECT_GT(alphaAt((u0 + u1) * 0.5f, vFoot - dv), 0.9f) << "card " << c;
        if (alphaAt(u0 + du * 0.5f, vTop + dv * 0.5f) < 0.1f) ++cutCorners;
        // Sampled eight rows above the foot; the colour is then packed into 24 bits to serve as
        // the set's key.
        const Colour torso = getPixel(atlas, static_cast<int>((u0 + u1) * 0.5f * static_cast<float>(atlas.width)),
                                      static_cast<int>((vFoot - dv * 8) * static_cast<float>(atlas.height)));
        colours.insert(static_cast<std::uint32_t>(torso.r * 255) << 16 | static_cast<std::uint32_t>(torso.g * 255) << 8 |
                       static_cast<std::uint32_t>(torso.b * 255));
    }
    EXPECT_GT(cutCorners, cards * 8 / 10);
    EXPECT_GT(colours.size(), 30u);
}

}  // namespace
}  // namespace assets
