/*
 * Builds coloured triangle meshes as a vertex list plus index triples, with the vector and affine
 * maths they need. Shape functions push vertices and join them through the indices pushVertex
 * returns or through positions that follow from the push order. Triangles wind so that cross(b -
 * a, c - a) points outwards, and transformed keeps that true even for mirroring transforms. Larger
 * models come from placing shapes with transformed and merging them with append, which shifts the
 * added indices. Cell and segment counts that are too small are raised to a workable minimum.
 */
#include "assets/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Right-handed: +x cross +y gives +z. Swapping the operands flips the result, so the operand order
// decides which way normals point.
Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float length(Vec3 a) { return std::sqrt(dot(a, a)); }
// A zero vector comes back as zero instead of being divided by its length, so a degenerate quad
// gets a zero normal rather than NaNs.
Vec3 normalise(Vec3 a) {
    const float len = length(a);
    return len > 0.0f ? a * (1.0f / len) : Vec3{};
}

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The list is positional, so it must stay in step with the field order of Vertex.
Vertex makeVertex(Vec3 p, Vec3 n, Vec2 uv, Colour c) {
    return Vertex{p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
}

// The returned index stays valid while the mesh grows, because vertices are only ever added at the
// end.
std::uint32_t pushVertex(Mesh& mesh, Vec3 p, Vec3 n, Vec2 uv, Colour c) {
    mesh.vertices.push_back(makeVertex(p, n, uv, c));
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void pushTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

}  // namespace

// The corners only move outwards from what a default Bounds holds, so an empty mesh returns that
// default, and a tight box needs its min to start above and its max below the real coordinates.
Bounds computeBounds(const Mesh& mesh) {
    Bounds b;
    for (const Vertex& v : mesh.vertices) {
        b.min = {std::min(b.min.x, v.px), std::min(b.min.y, v.py), std::min(b.min.z, v.pz)};
        b.max = {std::max(b.max.x, v.px), std::max(b.max.y, v.py), std::max(b.max.z, v.pz)};
    }
    return b;
}

// Only the last column is written; this and the other factories count on a default Affine being
// the identity.
Affine Affine::translation(Vec3 t) {
    Affine a;
    a.m[0][3] = t.x;
    a.m[1][3] = t.y;
    a.m[2][3] = t.z;
    return a;
}

Affine Affine::scaling(Vec3 s) {
    Affine a;
    a.m[0][0] = s.x;
    a.m[1][1] = s.y;
    a.m[2][2] = s.z;
    return a;
}

// A positive angle turns +y towards +z.
Affine Affine::rotationX(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    Affine a;
    a.m[1][1] = c;
    a.m[1][2] = -s;
    a.m[2][1] = s;
    a.m[2][2] = c;
    return a;
}

// A positive angle turns +z towards +x, which is why the minus sign sits in the lower row here,
// unlike in the other two rotations.
Affine Affine::rotationY(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    Affine a;
    a.m[0][0] = c;
    a.m[0][2] = s;
    a.m[2][0] = -s;
    a.m[2][2] = c;
    return a;
}

// A positive angle turns +x towards +y.
Affine Affine::rotationZ(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    Affine a;
    a.m[0][0] = c;
    a.m[0][1] = -s;
    a.m[1][0] = s;
    a.m[1][1] = c;
    return a;
}

// The product applies b first and then this transform, so translation * scaling scales about the
// origin and then moves.
Affine Affine::operator*(const Affine& b) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            // The matrix has no stored fourth row; it is taken as 0 0 0 1. That row contributes
            // this transform's own translation to column 3 and nothing to the others.
            float sum = (j == 3) ? m[i][3] : 0.0f;
            for (int k = 0; k < 3; ++k) sum += m[i][k] * b.m[k][j];
            r.m[i][j] = sum;
        }
    }
    return r;
}

Vec3 Affine::applyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation, so directions and offsets do not shift with position. Normals need
// the cofactor matrix in transformed instead, since uneven scaling would tilt them off the
// surface.
Vec3 Affine::applyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// src must be a different mesh from dst, because a vector cannot insert a range of its own
// elements.
void append(Mesh& dst, const Mesh& src) {
    // Taken before the insert, while it still equals the position of the first added vertex. With
    // 24 vertices already in dst, index 0 of src becomes 24.
    const auto base = static_cast<std::uint32_t>(dst.vertices.size());
    dst.vertices.insert(dst.vertices.end(), src.vertices.begin(), src.vertices.end());
    dst.indices.reserve(dst.indices.size() + src.indices.size());
    for (std::uint32_t i : src.indices) dst.indices.push_back(base + i);
}

Mesh transformed(const Mesh& mesh, const Affine& t) {
    // Cofactor matrix = det * inverse transpose; normalising afterwards
    // makes the scale irrelevant, only the sign of det matters.
    const auto& m = t.m;
    const float c[3][3] = {
        {m[1][1] * m[2][2] - m[1][2] * m[2][1], m[1][2] * m[2][0] - m[1][0] * m[2][2],
         m[1][0] * m[2][1] - m[1][1] * m[2][0]},
        {m[0][2] * m[2][1] - m[0][1] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
         m[0][1] * m[2][0] - m[0][0] * m[2][1]},
        {m[0][1] * m[1][2] - m[0][2] * m[1][1], m[0][2] * m[1][0] - m[0][0] * m[1][2],
         m[0][0] * m[1][1] - m[0][1] * m[1][0]}};
    // Expansion along the first row, reusing the cofactors already worked out above.
    const float det = m[0][0] * c[0][0] + m[0][1] * c[0][1] + m[0][2] * c[0][2];
    // Cancels the sign det brings into the cofactors. Scaling by (-1, 1, 1) has det -1 and
    // cofactors (1, -1, -1) on the diagonal; times -1 that maps normal (1, 0, 0) to (-1, 0, 0), as
    // a mirror should.
    const float sign = det < 0.0f ? -1.0f : 1.0f;

    Mesh out = mesh;
    for (Vertex& v : out.vertices) {
        const Vec3 p = t.applyPoint({v.px, v.py, v.pz});
        const Vec3 n0{v.nx, v.ny, v.nz};
        const Vec3 n = normalise(Vec3{c[0][0] * n0.x + c[0][1] * n0.y + c[0][2] * n0.z,
                                      c[1][0] * n0.x + c[1][1] * n0.y + c[1][2] * n0.z,
                                      c[2][0] * n0.x + c[2][1] * n0.y + c[2][2] * n0.z} *
                                 sign);
        v.px = p.x;
        v.py = p.y;
        v.pz = p.z;
        v.nx = n.x;
        v.ny = n.y;
        v.nz = n.z;
    }
    // A mirror reverses the winding, so two corners of each triangle are swapped to keep the faces
    // pointing outwards and in agreement with their normals.
    if (det < 0.0f) {
        for (std::size_t i = 0; i + 2 < out.indices.size(); i += 3)
            std::swap(out.indices[i + 1], out.indices[i + 2]);
    }
    return out;
}

// transformed works on its own copy, so src is left unchanged and may even be the same mesh as
// dst.
void appendTransformed(Mesh& dst, const Mesh& src, const Affine& transform) {
    append(dst, transformed(src, transform));
}

void paint(Mesh& mesh, Colour colour) {
    for (Vertex& v : mesh.vertices) {
        v.r = colour.r;
        v.g = colour.g;
        v.b = colour.b;
        v.a = colour.a;
    }
}

// The corners go round the edge in order and are split along the a-c diagonal. Each quad owns its
// four vertices, so neighbouring quads share no normals and edges stay sharp.
void addQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour, Vec2 uvA, Vec2 uvB,
             Vec2 uvC, Vec2 uvD) {
    // Only a, b and c set the normal, so d has to lie in their plane for the shading to be right.
    const Vec3 n = normalise(cross(b - a, c - a));
    const std::uint32_t ia = pushVertex(mesh, a, n, uvA, colour);
    const std::uint32_t ib = pushVertex(mesh, b, n, uvB, colour);
    const std::uint32_t ic = pushVertex(mesh, c, n, uvC, colour);
    const std::uint32_t id = pushVertex(mesh, d, n, uvD, colour);
    pushTriangle(mesh, ia, ib, ic);
    pushTriangle(mesh, ia, ic, id);
}

// lo must be below hi on each axis; with one axis reversed, the faces would point inwards.
Mesh makeBoxBetween(Vec3 lo, Vec3 hi, Colour colour) {
    Mesh mesh;
    // Six faces of four vertices, and six faces of two triangles with three indices each.
    mesh.vertices.reserve(24);
    mesh.indices.reserve(36);
    const float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    // Corners listed so cross(b - a, c - a) points outwards.
    addQuad(mesh, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, colour);  // +x
    addQuad(mesh, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, colour);  // -x
    addQuad(mesh, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, colour);  // +y
    addQuad(mesh, {x0, y0, z1}, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, colour);  // -y
    addQuad(mesh, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, colour);  // +z
    addQuad(mesh, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, colour);  // -z
    return mesh;
}

Mesh makeBox(Vec3 size, Colour colour) {
    const Vec3 h = size * 0.5f;
    return makeBoxBetween({-h.x, -h.y, -h.z}, h, colour);
}

// Stands on y = 0 and rises to y = height, so callers that want it centred must move it. A zero
// radius at one end makes a cone; height is a divisor and must not be zero.
Mesh makeFrustum(float bottomRadius, float topRadius, float height, int segments, Colour colour) {
    Mesh mesh;
    const int n = std::max(segments, 3);
    // Side normals tilt by the slope so shading is smooth along the side.
    const float slope = (bottomRadius - topRadius) / height;
    // Runs to n inclusive: the last pair repeats the first position but has u = 1 instead of 0, so
    // the texture does not run backwards across the seam.
    for (int i = 0; i <= n; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        const float cx = std::cos(a), sz = std::sin(a);
        const Vec3 normal = normalise({cx, slope, sz});
        const float u = static_cast<float>(i) / static_cast<float>(n);
        pushVertex(mesh, {cx * bottomRadius, 0.0f, sz * bottomRadius}, normal, {u, 1.0f}, colour);
        pushVertex(mesh, {cx * topRadius, height, sz * topRadius}, normal, {u, 0.0f}, colour);
    }
    for (int i = 0; i < n; ++i) {
        // Bottom vertices have even indices and top ones odd, which relies on the side being
        // pushed first into an empty mesh. Segment 0 uses 0, 1, 2 and 3.
        const auto b0 = static_cast<std::uint32_t>(2 * i), t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        pushTriangle(mesh, b0, t0, t1);
        pushTriangle(mesh, b0, t1, b1);
    }
    // Caps get vertices of their own because they need a flat normal, while the side vertices
    // carry tilted ones.
    const auto addCap = [&](float y, float r, float ny) {
        const std::uint32_t centre = pushVertex(mesh, {0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}, colour);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int i = 0; i < n; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
            pushVertex(mesh, {std::cos(a) * r, y, std::sin(a) * r}, {0, ny, 0},
                       {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}, colour);
        }
        for (int i = 0; i < n; ++i) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(i);
            // The cap ring has no repeated seam vertex, so the last triangle wraps back to the
            // first rim vertex.
            const std::uint32_t b = first + static_cast<std::uint32_t>((i + 1) % n);
            // Increasing angle runs from +x to +z, which seen from above is clockwise, so the
            // upward cap needs its rim pair reversed.
            if (ny > 0)
                pushTriangle(mesh, centre, b, a);
            else
                pushTriangle(mesh, centre, a, b);
        }
    };
    // At a cone's tip the cap would have no area, so it is skipped.
    if (topRadius > 0.0f) addCap(height, topRadius, 1.0f);
    if (bottomRadius > 0.0f) addCap(0.0f, bottomRadius, -1.0f);
    return mesh;
}

// Builds an upright frustum of the right length, then turns its y axis onto a to b and moves its
// base to a. radiusA therefore belongs to the end at a.
Mesh makeFrustumBetween(Vec3 a, Vec3 b, float radiusA, float radiusB, int segments, Colour colour) {
    const Vec3 axis = b - a;
    const float len = length(axis);
    // Coinciding ends give no direction to build along, and this also keeps the division below
    // away from zero.
    if (len <= 0.0f) return Mesh{};
    const Vec3 y = axis * (1.0f / len);
    // The helper must not be nearly parallel to the axis, or the cross product would shrink
    // towards zero. An axis of (0, 1, 0) therefore uses +x.
    const Vec3 helper = std::abs(y.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 x = normalise(cross(helper, y));
    const Vec3 z = cross(x, y);
    // Columns x, y, z with z = x cross y give determinant +1.
    Affine basis;
    basis.m[0][0] = x.x; basis.m[0][1] = y.x; basis.m[0][2] = z.x; basis.m[0][3] = a.x;
    basis.m[1][0] = x.y; basis.m[1][1] = y.y; basis.m[1][2] = z.y; basis.m[1][3] = a.y;
    basis.m[2][0] = x.z; basis.m[2][1] = y.z; basis.m[2][2] = z.z; basis.m[2][3] = a.z;
    return transformed(makeFrustum(radiusA, radiusB, len, segments, colour), basis);
}

// The frustum starts at y = 0, so moving it down by half its height centres the cylinder on the
// origin.
Mesh makeCylinder(float radius, float height, int segments, Colour colour) {
    return transformed(makeFrustum(radius, radius, height, segments, colour),
                       Affine::translation({0, -height * 0.5f, 0}));
}

// Rows run from the +y pole to the -y pole, and each row repeats its first position at u = 1. With
// 10 slices and 6 stacks that is 7 rows of 11, or 77 vertices.
Mesh makeSphere(float radius, int slices, int stacks, Colour colour) {
    Mesh mesh;
    const int ns = std::max(slices, 3), nt = std::max(stacks, 2);
    for (int j = 0; j <= nt; ++j) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(j) / static_cast<float>(nt);
        for (int i = 0; i <= ns; ++i) {
            const float phi = kTwoPi * static_cast<float>(i) / static_cast<float>(ns);
            const Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta),
                         std::sin(theta) * std::sin(phi)};
            pushVertex(mesh, n * radius, n,
                       {static_cast<float>(i) / static_cast<float>(ns),
                        static_cast<float>(j) / static_cast<float>(nt)},
                       colour);
        }
    }
    const auto row = static_cast<std::uint32_t>(ns + 1);
    for (int j = 0; j < nt; ++j) {
        for (int i = 0; i < ns; ++i) {
            const std::uint32_t a = static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
            const std::uint32_t b = a + 1, c = a + row, d = a + row + 1;
            // In the first row a and b are both at the pole, so this triangle would have no area;
            // the next line skips the matching one at the bottom pole.
            if (j != 0) pushTriangle(mesh, a, b, d);
            if (j != nt - 1) pushTriangle(mesh, a, d, c);
        }
    }
    return mesh;
}

// Centred on the origin in the xz plane and facing +y. v grows from the +z edge towards -z.
Mesh makePlane(float width, float depth, Colour colour, int cellsX, int cellsZ) {
    Mesh mesh;
    const int nx = std::max(cellsX, 1), nz = std::max(cellsZ, 1);
    for (int j = 0; j <= nz; ++j) {
        for (int i = 0; i <= nx; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(nx);
            const float v = static_cast<float>(j) / static_cast<float>(nz);
            pushVertex(mesh, {(u - 0.5f) * width, 0.0f, (0.5f - v) * depth}, {0, 1, 0}, {u, v}, colour);
        }
    }
    // A row holds one more vertex than it has cells, so a + row is the vertex one step towards -z.
    const auto row = static_cast<std::uint32_t>(nx + 1);
    for (int j = 0; j < nz; ++j) {
        for (int i = 0; i < nx; ++i) {
            const std::uint32_t a = static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
            // a is at the +z side; going +x then -z keeps the normal up.
            pushTriangle(mesh, a, a + 1, a + row + 1);
            pushTriangle(mesh, a, a + row + 1, a + row);
        }
    }
    return mesh;
}

// Lies in the xy plane facing +z and has no back side.
Mesh makeDisc(float radius, int segments, Colour colour) {
    Mesh mesh;
    const int n = std::max(segments, 3);
    // The centre is vertex 0 of an empty mesh, which is why the rim indices below start at 1.
    const std::uint32_t centre = pushVertex(mesh, {}, {0, 0, 1}, {0.5f, 0.5f}, colour);
    for (int i = 0; i < n; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        pushVertex(mesh, {std::cos(a) * radius, std::sin(a) * radius, 0}, {0, 0, 1},
                   {0.5f + 0.5f * std::cos(a), 0.5f - 0.5f * std::sin(a)}, colour);
    }
    for (int i = 0; i < n; ++i)
        pushTriangle(mesh, centre, 1 + static_cast<std::uint32_t>(i),
                     1 + static_cast<std::uint32_t>((i + 1) % n));
    return mesh;
}

// The outline must run counterclockwise, and each of its points must be visible from the origin,
// because both faces are fans around (0, 0) and not around the outline's own centre.
Mesh makeExtrudedOutline(const std::vector<Vec2>& outline, float thickness, Colour front,
                         Colour back, Colour rim) {
    Mesh mesh;
    const auto n = static_cast<std::uint32_t>(outline.size());
    if (n < 3) return mesh;
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (const Vec2& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Stretches the outline's bounding box over the 0 to 1 texture range, with v = 0 at the top.
    // Both faces use it, so the back image appears mirrored when seen from behind.
    const auto uvOf = [&](Vec2 p) {
        return Vec2{(p.x - minX) / (maxX - minX), (maxY - p.y) / (maxY - minY)};
    };
    const float hz = thickness * 0.5f;
    for (int side = 0; side < 2; ++side) {
        const float z = side == 0 ? hz : -hz;
        const Colour c = side == 0 ? front : back;
        const Vec3 normal{0, 0, side == 0 ? 1.0f : -1.0f};
        const std::uint32_t centre = pushVertex(mesh, {0, 0, z}, normal, uvOf({0, 0}), c);
        for (const Vec2& p : outline) pushVertex(mesh, {p.x, p.y, z}, normal, uvOf(p), c);
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t a = centre + 1 + i, b = centre + 1 + (i + 1) % n;
            // Seen from behind, the outline runs the other way, so the back face reverses its
            // triangles.
            if (side == 0)
                pushTriangle(mesh, centre, a, b);
            else
                pushTriangle(mesh, centre, b, a);
        }
    }
    // Rim: per-vertex normals from the neighbouring edges keep the edge round.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t i = 0; i < n; ++i) {
        const Vec2 prev = outline[(i + n - 1) % n], next = outline[(i + 1) % n];
        // This is the step from prev to next turned a quarter turn clockwise, which points
        // outwards on a counterclockwise outline.
        const Vec3 normal = normalise({next.y - prev.y, prev.x - next.x, 0});
        const Vec2 p = outline[i];
        const float u = static_cast<float>(i) / static_cast<float>(n);
        pushVertex(mesh, {p.x, p.y, hz}, normal, {u, 0}, rim);
        pushVertex(mesh, {p.x, p.y, -hz}, normal, {u, 1}, rim);
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        // Front and back rim vertices alternate from first onwards, and the modulo below joins the
        // last pair to the first.
        const std::uint32_t f0 = first + 2 * i, b0 = f0 + 1;
        const std::uint32_t f1 = first + 2 * ((i + 1) % n), b1 = f1 + 1;
        pushTriangle(mesh, f0, b0, b1);
        pushTriangle(mesh, f0, b1, f1);
    }
    return mesh;
}

std::vector<Vec2> ellipseOutline(float rx, float ry, int points) {
    return superellipseOutline(rx, ry, 2.0f, points);
}

// Points start at (rx, 0) and, for positive radii, run counterclockwise as makeExtrudedOutline
// needs. Exponent 2 gives an ellipse and larger ones a squarer shape.
std::vector<Vec2> superellipseOutline(float rx, float ry, float exponent, int points) {
    std::vector<Vec2> out;
    const int n = std::max(points, 3);
    out.reserve(static_cast<std::size_t>(n));
    // With exponent 4 this is 0.5, so at 45 degrees the cosine 0.707 becomes 0.841, pushing the
    // point out towards the corner.
    const float e = 2.0f / exponent;
    for (int i = 0; i < n; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        const float c = std::cos(a), s = std::sin(a);
        // The power is taken of the absolute value and the sign put back after, since a negative
        // base with a fractional exponent would give NaN.
        out.push_back({rx * std::copysign(std::pow(std::abs(c), e), c),
                       ry * std::copysign(std::pow(std::abs(s), e), s)});
    }
    return out;
}

// Spreads points along the edges in proportion to their length while keeping each corner exactly.
// Fewer than three corners are returned unchanged.
std::vector<Vec2> resampleOutline(const std::vector<Vec2>& corners, int points) {
    const std::size_t n = corners.size();
    if (n < 3) return corners;
    float perimeter = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % n];
        perimeter += std::hypot(b.x - a.x, b.y - a.y);
    }
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % n];
        const float share = std::hypot(b.x - a.x, b.y - a.y) / perimeter;
        // Rounding is done per edge, so the total can differ from points: a square asked for 10
        // gets 2.5 rounded to 3 on each edge, 12 in all. The minimum of 1 keeps the corner of a
        // very short edge.
        const int pieces = std::max(1, static_cast<int>(std::lround(share * static_cast<float>(points))));
        // Stops short of t = 1, because the next edge starts with that corner.
        for (int k = 0; k < pieces; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(pieces);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

}  // namespace assets
