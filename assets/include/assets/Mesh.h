#pragma once

// Triangle meshes and the primitive builders the game's models are made of.
//
// Units are metres. The world is left-handed: x right, y up, z forward, the
// player's end at negative z. Every triangle (a, b, c) is wound so that
// cross(b - a, c - a), computed component-wise, points out of the surface,
// the same way as its vertex normals; seen from the front in the
// left-handed world that is clockwise. The renderer picks its front-face
// rule from this.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/Colour.h"

namespace assets {

/// Plain 3-vector in metres (or a direction).
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

/// Plain 2-vector, used for outlines in a local plane.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
};

Vec3 operator+(Vec3 a, Vec3 b);
Vec3 operator-(Vec3 a, Vec3 b);
Vec3 operator*(Vec3 a, float s);
float dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
float length(Vec3 a);
/// Unit vector along `a`; the zero vector stays zero.
Vec3 normalise(Vec3 a);

/// One vertex: position (m), unit normal, texture coordinate (v = 0 is the
/// top row of an Image) and straight RGBA vertex colour.
struct Vertex {
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
    float r, g, b, a;
};

/// Indexed triangle list.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< three per triangle

    /// Number of triangles.
    std::size_t triangleCount() const { return indices.size() / 3; }
};

/// Axis-aligned box; `min` > `max` on a component means empty.
struct Bounds {
    Vec3 min{1e30f, 1e30f, 1e30f};
    Vec3 max{-1e30f, -1e30f, -1e30f};

    bool isEmpty() const { return min.x > max.x; }
    Vec3 size() const { return max - min; }
    Vec3 centre() const { return (min + max) * 0.5f; }
};

/// Bounds of all vertices of `mesh`.
Bounds computeBounds(const Mesh& mesh);

/// Affine transform, row-major 3x4: p' = M * (p, 1). Angles in radians,
/// rotations follow the usual right-hand formulas on the components
/// (in the left-handed world a positive rotationY turns +z towards +x).
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Affine identity() { return Affine{}; }
    static Affine translation(Vec3 t);
    static Affine scaling(Vec3 s);
    static Affine rotationX(float radians);
    static Affine rotationY(float radians);
    static Affine rotationZ(float radians);

    /// Composition: (a * b) applies b first, then a.
    Affine operator*(const Affine& b) const;
    Vec3 applyPoint(Vec3 p) const;
    Vec3 applyVector(Vec3 v) const;
};

/// Appends the vertices and triangles of `src` to `dst`.
void append(Mesh& dst, const Mesh& src);

/// Copy of `mesh` moved by `transform`. Normals use the inverse transpose
/// and a mirroring transform flips the winding, so the outward convention
/// holds for any invertible transform.
Mesh transformed(const Mesh& mesh, const Affine& transform);

/// Appends `src` transformed by `transform` to `dst`.
void appendTransformed(Mesh& dst, const Mesh& src, const Affine& transform);

/// Sets every vertex colour of `mesh`.
void paint(Mesh& mesh, Colour colour);

/// Appends one flat quad with corners in order (a, b, c, d) going round its
/// edge; its normal is taken from the winding. UVs are (0,0) (1,0) (1,1) (0,1)
/// unless given.
void addQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour,
             Vec2 uvA = {0, 0}, Vec2 uvB = {1, 0}, Vec2 uvC = {1, 1}, Vec2 uvD = {0, 1});

/// Box of `size` (m) centred at the origin, 24 vertices so faces are flat.
Mesh makeBox(Vec3 size, Colour colour);

/// Box spanning the two corners `lo` and `hi` (m).
Mesh makeBoxBetween(Vec3 lo, Vec3 hi, Colour colour);

/// Capped frustum along +y from y = 0 to y = `height`, radii in metres.
/// `segments` >= 3 (6 gives a hexagonal prism). Equal radii make a cylinder.
Mesh makeFrustum(float bottomRadius, float topRadius, float height, int segments, Colour colour);

/// Capped frustum from point `a` (radius `radiusA`) to point `b` (radius
/// `radiusB`), for limbs, poles and struts.
Mesh makeFrustumBetween(Vec3 a, Vec3 b, float radiusA, float radiusB, int segments, Colour colour);

/// Cylinder along y centred at the origin.
Mesh makeCylinder(float radius, float height, int segments, Colour colour);

/// UV sphere centred at the origin; `slices` around y, `stacks` pole to pole.
Mesh makeSphere(float radius, int slices, int stacks, Colour colour);

/// Plane at y = 0 facing +y, `width` along x and `depth` along z, centred,
/// divided into a grid of cells; v = 0 lies at the +z edge.
Mesh makePlane(float width, float depth, Colour colour, int cellsX = 1, int cellsZ = 1);

/// Flat disc in the xy plane facing +z, centred at the origin.
Mesh makeDisc(float radius, int segments, Colour colour);

/// Closed-polygon slab in the xy plane between z = -thickness/2 and
/// +thickness/2. The outline must be star-shaped about the origin (every
/// point visible from it), listed with the angle growing from +x towards +y. The +z face
/// takes `front`, the -z face `back`, the edge band `rim`. UVs map the
/// outline's bounding box to 0..1 on both faces.
Mesh makeExtrudedOutline(const std::vector<Vec2>& outline, float thickness, Colour front,
                         Colour back, Colour rim);

/// Outline of an ellipse with half-axes `rx`, `ry` (m), angle growing from +x towards +y.
std::vector<Vec2> ellipseOutline(float rx, float ry, int points);

/// Outline of a superellipse |x/rx|^n + |y/ry|^n = 1; n = 2 is an ellipse,
/// larger n squares it off.
std::vector<Vec2> superellipseOutline(float rx, float ry, float exponent, int points);

/// The closed polygon `corners` with its edges split into pieces, about
/// `points` points in all, every corner kept. Lets sharp shapes use the
/// same extrusion (and smooth rim shading between corners) as round ones.
std::vector<Vec2> resampleOutline(const std::vector<Vec2>& corners, int points);

}  // namespace assets
