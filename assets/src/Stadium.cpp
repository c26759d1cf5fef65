#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>
#include <vector>

#include "assets/Image.h"
#include "assets/Models.h"
#include "assets/Random.h"

namespace assets {

namespace {

constexpr float kFloorHalfX = 15.0f, kFloorHalfZ = 20.0f;
constexpr float kCourtHalfX = 3.5f, kCourtHalfZ = 7.0f;  // the playing area inside the boards
constexpr float kBoardHeight = 0.75f;
constexpr int kTiers = 8;
constexpr float kTierDepth = 0.8f, kTierRise = 0.45f, kFirstTierHeight = 0.6f;
constexpr float kSideStandStart = 8.0f, kEndStandStart = 12.0f;
constexpr float kSideStandHalfLength = 16.0f, kEndStandHalfLength = 7.6f;
constexpr float kSeatPitch = 0.6f;
constexpr float kWallHeight = 14.0f;

constexpr Colour kOuterFloor = rgb(0x2C3440);
constexpr Colour kCourtFloor = rgb(0x8C2F2B);
constexpr Colour kBoardA = rgb(0x1F3A70), kBoardB = rgb(0x2F5AA8);
constexpr Colour kConcrete = rgb(0x5D6470);
constexpr Colour kSeatStrip = rgb(0x1D4E89);
constexpr Colour kWall = rgb(0x1A1E26);
constexpr Colour kTowerSteel = rgb(0x8A9099);
constexpr Colour kLamp = rgb(0xFFF6D8);
constexpr Colour kScreen = rgb(0x0B0F14);
constexpr Colour kFrame = rgb(0x30343C);

float tierTop(int k) { return kFirstTierHeight + kTierRise * static_cast<float>(k); }

// Axis of one stand: seats run along `along`, rows step outwards along `out`.
struct Stand {
    Vec3 origin;  // floor point at the front edge, middle of the stand
    Vec3 out;     // unit, away from the court
    Vec3 along;   // unit, along the rows
    float halfLength;
};

const Stand kStands[] = {
    {{kSideStandStart, 0, 0}, {1, 0, 0}, {0, 0, 1}, kSideStandHalfLength},
    {{-kSideStandStart, 0, 0}, {-1, 0, 0}, {0, 0, 1}, kSideStandHalfLength},
    {{0, 0, kEndStandStart}, {0, 0, 1}, {1, 0, 0}, kEndStandHalfLength},
    {{0, 0, -kEndStandStart}, {0, 0, -1}, {1, 0, 0}, kEndStandHalfLength},
};

Vec3 standPoint(const Stand& s, float outward, float y, float alongPos) {
    return s.origin + s.out * outward + s.along * alongPos + Vec3{0, y, 0};
}

Vec3 minOf(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vec3 maxOf(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

void addBoxCorners(Mesh& m, Vec3 a, Vec3 b, Colour c) { append(m, makeBoxBetween(minOf(a, b), maxOf(a, b), c)); }

// A box without its bottom face, which rests on the step below and no camera sees; a software
// rasteriser pays for every triangle, culled or not.
void addBoxWithoutBottom(Mesh& m, Vec3 a, Vec3 b, Colour c) {
    const Mesh box = makeBoxBetween(minOf(a, b), maxOf(a, b), c);
    for (std::size_t q = 0; q + 3 < box.vertices.size(); q += 4) {
        if (box.vertices[q].ny < -0.5f) continue;
        Mesh face;
        face.vertices.assign(box.vertices.begin() + static_cast<std::ptrdiff_t>(q), box.vertices.begin() + static_cast<std::ptrdiff_t>(q + 4));
        face.indices = {0, 1, 2, 0, 2, 3};
        append(m, face);
    }
}

bool underAStand(float x, float z) {
    const float depth = kTierDepth * static_cast<float>(kTiers);
    const float ax = std::abs(x), az = std::abs(z);
    return (ax > kSideStandStart && ax < kSideStandStart + depth && az < kSideStandHalfLength) ||
           (az > kEndStandStart && az < kEndStandStart + depth && ax < kEndStandHalfLength);
}

// The floor without the parts under the stands: no camera sees them, and a software
// rasteriser still pays for every hidden pixel it tests.
void addFloor(Mesh& m) {
    const float depth = kTierDepth * static_cast<float>(kTiers);
    const float xs[] = {-kFloorHalfX, -kSideStandStart - depth, -kSideStandStart, -kEndStandHalfLength, -kCourtHalfX,
                        kCourtHalfX, kEndStandHalfLength, kSideStandStart, kSideStandStart + depth, kFloorHalfX};
    const float zs[] = {-kFloorHalfZ, -kEndStandStart - depth, -kSideStandHalfLength, -kEndStandStart, -kCourtHalfZ,
                        kCourtHalfZ, kEndStandStart, kSideStandHalfLength, kEndStandStart + depth, kFloorHalfZ};
    constexpr std::size_t nx = std::size(xs) - 1, nz = std::size(zs) - 1;
    for (std::size_t j = 0; j < nz; ++j) {
        const float z0 = zs[j], z1 = zs[j + 1];
        // Runs of neighbouring cells of one kind along x make one quad.
        int runKind = -1;
        float runStart = 0;
        for (std::size_t i = 0; i <= nx; ++i) {
            int kind = -1;  // -1 nothing (under a stand or past the end), 0 outer floor, 1 court
            if (i < nx) {
                const float cx = (xs[i] + xs[i + 1]) * 0.5f, cz = (z0 + z1) * 0.5f;
                if (!underAStand(cx, cz)) kind = std::abs(cx) < kCourtHalfX && std::abs(cz) < kCourtHalfZ ? 1 : 0;
            }
            if (kind == runKind) continue;
            if (runKind >= 0)
                addQuad(m, {runStart, 0, z0}, {runStart, 0, z1}, {xs[i], 0, z1}, {xs[i], 0, z0}, runKind ? kCourtFloor : kOuterFloor);
            runKind = kind;
            runStart = i < nx ? xs[i] : 0;
        }
    }
}

void addBoards(Mesh& m) {
    constexpr float kSegment = 1.4f, kThick = 0.04f;
    int n = 0;
    for (float s : {-1.0f, 1.0f}) {
        for (float z = -kCourtHalfZ; z < kCourtHalfZ - 0.01f; z += kSegment, ++n)
            addBoxCorners(m, {s * kCourtHalfX - kThick, 0, z}, {s * kCourtHalfX + kThick, kBoardHeight, z + kSegment},
                          n % 2 ? kBoardA : kBoardB);
        for (float x = -kCourtHalfX; x < kCourtHalfX - 0.01f; x += kSegment, ++n)
            addBoxCorners(m, {x, 0, s * kCourtHalfZ - kThick}, {x + kSegment, kBoardHeight, s * kCourtHalfZ + kThick},
                          n % 2 ? kBoardA : kBoardB);
    }
}

void addStands(Mesh& m) {
    for (const Stand& s : kStands) {
        for (int k = 0; k < kTiers; ++k) {
            const float o0 = kTierDepth * static_cast<float>(k), o1 = o0 + kTierDepth;
            // Each tier only from the step below it upwards, so the stand is not a pile of
            // full-height boxes hiding each other (each hidden face is still rasterised); the
            // ends are closed down to the floor.
            const float below = k == 0 ? 0.0f : tierTop(k - 1);
            addBoxWithoutBottom(m, standPoint(s, o0, below, -s.halfLength), standPoint(s, o1, tierTop(k), s.halfLength), kConcrete);
            for (float end : {-1.0f, 1.0f}) {
                if (below <= 0.0f) break;
                const Vec3 a = standPoint(s, o0, 0, end * s.halfLength), b = standPoint(s, o1, 0, end * s.halfLength);
                const Vec3 up{0, below, 0};
                // Corners ordered so the face points away from the stand along its rows.
                if (dot(cross(b - a, up), s.along * end) > 0)
                    addQuad(m, a, b, b + up, a + up, kConcrete);
                else
                    addQuad(m, a, a + up, b + up, b, kConcrete);
            }
            // Seat strip along the back of each tier.
            addBoxCorners(m, standPoint(s, o1 - 0.3f, tierTop(k), -s.halfLength),
                          standPoint(s, o1 - 0.05f, tierTop(k) + 0.12f, s.halfLength), kSeatStrip);
        }
        // Front wall of the stands carries an advertising band.
        addBoxCorners(m, standPoint(s, -0.05f, 0, -s.halfLength), standPoint(s, 0.0f, kFirstTierHeight + 0.3f, s.halfLength),
                      rgb(0xE0E4EA));
    }
}

// Walls stand behind the stands; below the second-highest tier the stand in front hides them
// from every camera in front of it or up in it, so there they are only built past the stands' ends.
void addWalls(Mesh& m) {
    constexpr float t = 0.3f;
    const float hidden = tierTop(kTiers - 2);
    for (float s : {-1.0f, 1.0f}) {
        const float x0 = s > 0 ? kFloorHalfX : -kFloorHalfX - t, x1 = x0 + t;
        addBoxCorners(m, {x0, hidden, -kFloorHalfZ}, {x1, kWallHeight, kFloorHalfZ}, kWall);
        for (float e : {-1.0f, 1.0f})
            addBoxCorners(m, {x0, 0, e * kSideStandHalfLength}, {x1, hidden, e * kFloorHalfZ}, kWall);
        const float z0 = s > 0 ? kFloorHalfZ : -kFloorHalfZ - t, z1 = z0 + t;
        addBoxCorners(m, {-kFloorHalfX - t, hidden, z0}, {kFloorHalfX + t, kWallHeight, z1}, kWall);
        for (float e : {-1.0f, 1.0f})
            addBoxCorners(m, {e * kEndStandHalfLength, 0, z0}, {e * (kFloorHalfX + t), hidden, z1}, kWall);
    }
}

void addLightTowers(Mesh& m) {
    constexpr float kTowerHeight = 20.0f;
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f}) {
            const Vec3 foot{sx * 13.6f, 0, sz * 18.6f};
            append(m, makeFrustumBetween(foot, foot + Vec3{0, kTowerHeight, 0}, 0.35f, 0.2f, 8, kTowerSteel));
            // Head turned to face the table.
            const float yaw = std::atan2(-foot.x, -foot.z);
            Mesh head = makeBox({3.2f, 1.8f, 0.4f}, kFrame);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 4; ++c)
                    append(head, transformed(makeBox({0.62f, 0.62f, 0.1f}, kLamp),
                                             Affine::translation({-1.17f + 0.78f * static_cast<float>(c),
                                                                  -0.4f + 0.8f * static_cast<float>(r), 0.22f})));
            // Lamps face +z in head space; tilt down towards the court.
            appendTransformed(m, head,
                              Affine::translation(foot + Vec3{0, kTowerHeight + 0.9f, 0}) * Affine::rotationY(yaw) *
                                  Affine::rotationX(0.45f));
        }
    }
}

void addScoreboard(Mesh& m) {
    const Vec3 c = kScoreboardScreenCentre;
    const float hw = kScoreboardScreenWidth * 0.5f, hh = kScoreboardScreenHeight * 0.5f, b = 0.3f;
    addBoxCorners(m, {c.x - hw, c.y - hh, c.z}, {c.x + hw, c.y + hh, c.z + 0.3f}, kScreen);
    addBoxCorners(m, {c.x - hw - b, c.y + hh, c.z - 0.1f}, {c.x + hw + b, c.y + hh + b, c.z + 0.4f}, kFrame);
    addBoxCorners(m, {c.x - hw - b, c.y - hh - b, c.z - 0.1f}, {c.x + hw + b, c.y - hh, c.z + 0.4f}, kFrame);
    addBoxCorners(m, {c.x - hw - b, c.y - hh, c.z - 0.1f}, {c.x - hw, c.y + hh, c.z + 0.4f}, kFrame);
    addBoxCorners(m, {c.x + hw, c.y - hh, c.z - 0.1f}, {c.x + hw + b, c.y + hh, c.z + 0.4f}, kFrame);
    for (float s : {-1.0f, 1.0f})
        addBoxCorners(m, {c.x + s * (hw - 0.6f) - 0.15f, 0, c.z + 0.1f}, {c.x + s * (hw - 0.6f) + 0.15f, c.y - hh - b, c.z + 0.4f},
                      kFrame);
}

}  // namespace

// Nearer parts first: drawn in this order, what they hide is rejected by the depth test
// instead of being shaded and then painted over.
Mesh makeStadiumStands() {
    Mesh m;
    addBoards(m);
    addStands(m);
    addScoreboard(m);
    addLightTowers(m);
    return m;
}

Mesh makeStadiumBackdrop() {
    Mesh m;
    addFloor(m);
    addWalls(m);
    return m;
}

Mesh makeStadiumShell() {
    Mesh m = makeStadiumStands();
    append(m, makeStadiumBackdrop());
    return m;
}

namespace {

// Who sits where: one entry per occupied seat, drawn from the seed in seat order.
struct Spectator {
    Vec3 base;  // seat point on the tier
    float torso = 0, headSize = 0;
    bool hair = false, arms = false;
    Colour shirt, skin, hairColour;
};

std::vector<Spectator> spectators(std::uint64_t seed) {
    static constexpr Colour kShirts[] = {rgb(0xE74C3C), rgb(0x3498DB), rgb(0xF1C40F), rgb(0x2ECC71), rgb(0xECF0F1),
                                         rgb(0x9B59B6), rgb(0xE67E22), rgb(0x1ABC9C), rgb(0x34495E), rgb(0xFF6FB0),
                                         rgb(0x222222), rgb(0xC0392B)};
    static constexpr Colour kSkins[] = {rgb(0xFFE0BD), rgb(0xF1C27D), rgb(0xE0AC69), rgb(0xC68642), rgb(0x8D5524),
                                        rgb(0x5C3A1E)};
    static constexpr Colour kHair[] = {rgb(0x1A1A1A), rgb(0x3B2A1A), rgb(0x6B4423), rgb(0xD9B26F), rgb(0xA0A0A0),
                                       rgb(0x8E2F1C)};
    Rng rng(seed);
    std::vector<Spectator> out;
    for (const Stand& s : kStands) {
        const int seats = static_cast<int>(2.0f * s.halfLength / kSeatPitch);
        for (int k = 0; k < kTiers; ++k) {
            for (int i = 0; i < seats; ++i) {
                if (rng.chance(0.17)) continue;
                Spectator p;
                const float along = -s.halfLength + kSeatPitch * (static_cast<float>(i) + 0.5f) + rng.range(-0.06f, 0.06f);
                const float outward = kTierDepth * static_cast<float>(k) + kTierDepth * 0.55f + rng.range(-0.05f, 0.05f);
                p.base = standPoint(s, outward, tierTop(k), along);
                p.torso = rng.range(0.42f, 0.55f);
                p.shirt = mix(kShirts[rng.below(12)], palette::kWhite, rng.range(0.0f, 0.2f));
                p.skin = kSkins[rng.below(6)];
                p.headSize = rng.range(0.17f, 0.21f);
                p.hair = rng.chance(0.8);
                if (p.hair) p.hairColour = kHair[rng.below(6)];
                p.arms = rng.chance(0.1);
                out.push_back(p);
            }
        }
    }
    return out;
}

// A figure's card: half its width and its height (m), from the seat up.
float cardHalfWidth(const Spectator& p) { return p.arms ? 0.22f : 0.17f; }
float cardHeight(const Spectator& p) {
    const float head = p.hair ? p.headSize * 1.05f : p.headSize;
    return std::max(p.torso + 0.02f + head, p.arms ? p.torso + 0.45f : 0.0f);
}

int atlasRows(std::size_t figures) {
    return std::max(1, (static_cast<int>(figures) + kCrowdAtlasColumns - 1) / kCrowdAtlasColumns);
}

}  // namespace

// Spectators are cards turned towards the middle of the court where the cameras are, one a
// figure, its picture a cell of the crowd atlas, cut out round the figure. Figures of several
// flat pieces cost a software rasteriser eight triangles or more each, most of them a few
// pixels big; a card costs two.
Mesh makeCrowd(std::uint64_t seed) {
    const std::vector<Spectator> people = spectators(seed);
    const float cellU = 1.0f / static_cast<float>(kCrowdAtlasColumns), cellV = 1.0f / static_cast<float>(atlasRows(people.size()));
    Mesh m;
    for (std::size_t n = 0; n < people.size(); ++n) {
        const Spectator& p = people[n];
        const Vec3 front = normalise(Vec3{-p.base.x, 0, -p.base.z});
        const Vec3 side = normalise(cross(Vec3{0, 1, 0}, front));
        const Vec3 up{0, 1, 0};
        const Vec3 c = p.base + front * 0.13f;
        const float half = cardHalfWidth(p), h = cardHeight(p);
        const Vec3 a = c - side * half, d = c + side * half;
        const std::uint32_t first = static_cast<std::uint32_t>(m.vertices.size());
        addQuad(m, a, d, d + up * h, a + up * h, palette::kWhite);
        // The cell, v down from the picture's top row; `a` is on the right seen from the court.
        const float u0 = static_cast<float>(n % kCrowdAtlasColumns) * cellU;
        const float v0 = static_cast<float>(n / kCrowdAtlasColumns) * cellV;
        const float uv[4][2] = {{u0 + cellU, v0 + cellV}, {u0, v0 + cellV}, {u0, v0}, {u0 + cellU, v0}};
        for (std::uint32_t k = 0; k < 4; ++k) m.vertices[first + k].u = uv[k][0], m.vertices[first + k].v = uv[k][1];
    }
    return m;
}

Image makeCrowdAtlas(std::uint64_t seed) {
    const std::vector<Spectator> people = spectators(seed);
    Image img = makeImage(kCrowdAtlasColumns * kCrowdCellWidth, atlasRows(people.size()) * kCrowdCellHeight);
    for (std::size_t n = 0; n < people.size(); ++n) {
        const Spectator& p = people[n];
        const float half = cardHalfWidth(p), h = cardHeight(p);
        const float x0 = static_cast<float>(static_cast<int>(n % kCrowdAtlasColumns) * kCrowdCellWidth);
        const float y0 = static_cast<float>(static_cast<int>(n / kCrowdAtlasColumns) * kCrowdCellHeight);
        const float sx = static_cast<float>(kCrowdCellWidth) / (2 * half), sy = static_cast<float>(kCrowdCellHeight) / h;
        // A piece of the figure from `x` (m from its middle) and `y` (m above the seat), w x t.
        const auto piece = [&](float x, float y, float w, float t, Colour c) {
            fillRect(img, x0 + (x + half) * sx, y0 + (h - y - t) * sy, w * sx, t * sy, c);
        };
        if (p.arms)
            for (float s : {-1.0f, 1.0f}) piece(s * 0.18f - 0.04f, p.torso - 0.08f, 0.08f, 0.53f, p.shirt);
        // The torso a shade darker towards the lap, which the row in front and the seat shade,
        // and its shoulders bright: lit from above.
        constexpr int kBands = 6;
        for (int b = 0; b < kBands; ++b) {
            const float t = (static_cast<float>(b) + 0.5f) / kBands;
            piece(-0.17f, p.torso * static_cast<float>(b) / kBands, 0.34f, p.torso / kBands,
                  mix(mix(p.shirt, palette::kBlack, 0.25f), p.shirt, t));
        }
        piece(-0.17f, p.torso - 0.03f, 0.34f, 0.03f, mix(p.shirt, palette::kWhite, 0.3f));
        const float faceTop = p.hair ? p.headSize * 0.75f : p.headSize;
        piece(-p.headSize * 0.5f, p.torso + 0.02f, p.headSize, faceTop, p.skin);
        if (p.hair) piece(-p.headSize * 0.52f, p.torso + 0.02f + faceTop, p.headSize * 1.04f, p.headSize * 0.3f, p.hairColour);
    }
    return img;
}

}  // namespace assets
